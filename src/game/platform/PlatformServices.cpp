#include "game/platform/PlatformServices.h"

#include "base/Random.h"
#include "engine/device/services/LocalServices.h"
#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/GooglePlayGameServices.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/NotificationBridge.h"
#include "game/platform/stat/Stat.h"
#include "game/platform/stat/StatDataAggregator.h"
#include "game/platform/stat/StatSenders.h"
#include "game/platform/store/StoreKitBridge.h"

namespace tw {
namespace {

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
    // The store writes its prices in the language that the player reads the game in, and draws its order ids from the
    // machine's own source, fresh at every start: no seed that a test fixes may bring an id back.
    ioc.registerFactory<IDeviceStore>([] {
        return makeLocalStore(
            service<ServiceJournal>(), [] { return service<ILocalization>()->currentLocale(); },
            [] { return Random::entropySeed(); });
    });
}

} // namespace

void PlatformServices::registerServices(IIoC& ioc) {
    registerOutsideServices(ioc);
    ioc.registerClass<IStat, Stat>();
    ioc.registerClass<IStatDataAggregator, StatDataAggregator>();
    ioc.registerClass<IAuthenticationProvider, GooglePlayGameServices>();
    ioc.registerClass<IAppsFlyerTidewell, AppsFlyerTidewell>();
    ioc.registerClass<IStoreKitBridge, StoreKitBridge>();
    ioc.registerClass<NotificationBridge>();
}

void installPlatformComponents() {
    ComponentClasses::add<HelpshiftInitialization, PerformanceStatSender, SendStatOnScroll>();
}

} // namespace tw
