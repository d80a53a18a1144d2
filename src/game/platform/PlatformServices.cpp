#include "game/platform/PlatformServices.h"

#include "engine/device/services/LocalServices.h"
#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/settings/ISettings.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/GooglePlayGameServices.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/NotificationBridge.h"
#include "game/platform/stat/Stat.h"
#include "game/platform/stat/StatDataAggregator.h"
#include "game/platform/stat/StatSenders.h"
#include "game/platform/store/StoreKitBridge.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw {
namespace {

constexpr int kHttpOk = 200;

/// The client never sends a receipt, so the back end must hear of a sale from the store.
void reportSale(const std::string& productId, const std::string& payload, Action<bool> onDone) {
    const Ptr<ISettings> settings = service<ISettings>();
    const Ptr<AsyncHttpRequest> request = make<AsyncHttpRequest>(
        AsyncHttpRequest::Method::POST, serviceAddress(*settings, settings->serviceSettings()->salesUrl, "sale"));
    request->body =
        Json::object({{"uid", service<IGameController>()->userId()}, {"product", productId}, {"payload", payload}})
            .dump();
    request->callback = [onDone](const Ptr<AsyncHttpRequest>&, int status, const std::string&) {
        onDone(status == kHttpOk);
    };
    service<IAsyncHttpClient>()->sendAsync(request);
}

template <class Service>
void registerLocal(IIoC& ioc, Ptr<Service> (*makeLocal)(Ptr<ServiceJournal>)) {
    ioc.registerFactory<Service>([makeLocal] { return makeLocal(service<ServiceJournal>()); });
}

void registerOutsideServices(IIoC& ioc) {
    ioc.registerClass<ServiceJournal>();
    registerLocal(ioc, makeLocalSignIn);
    registerLocal(ioc, makeLocalProductAnalytics);
    registerLocal(ioc, makeLocalEngineAnalytics);
    registerLocal(ioc, makeLocalSocialNetwork);
    registerLocal(ioc, makeLocalAttribution);
    registerLocal(ioc, makeLocalSupportDesk);
    registerLocal(ioc, makeLocalPushMessaging);
    registerLocal(ioc, makeLocalAlarms);
    registerLocal(ioc, makeLocalPhone);
    ioc.registerFactory<IDeviceStore>([] { return makeLocalStore(service<ServiceJournal>(), &reportSale); });
}

} // namespace

void PlatformServices::registerServices(IIoC& ioc) {
    registerOutsideServices(ioc);
    ioc.registerClass<IStat, Stat>();
    ioc.registerClass<IStatDataAggregator, StatDataAggregator>();
    ioc.registerClass<IAuthenticationProvider, GooglePlayGameServices>();
    ioc.registerClass<IAppsFlyerTidewell, AppsFlyerTidewell>();
    ioc.registerClass<IStoreKitBridge, StoreKitBridge>();
    ioc.registerClass<INotificationCenter, NotificationBridge>();
}

void installPlatformComponents() {
    ComponentClasses::add<HelpshiftInitialization, PerformanceStatSender, SendStatOnScroll>();
}

} // namespace tw
