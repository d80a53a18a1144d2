/*
 * Collects the sign-in data in a single routine, sends it through a fresh context and hands the
 * outcome to one of two callbacks. The push token and the partner come first, the latter after a
 * wait if need be; then the two describe methods fill in the installation and the Play Services
 * account. All of this must be done before the context is called, because the form is built from
 * that data.
 */
#include "game/server/login/WebLogin.h"

#include "base/Clock.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/platform/AdvertiseInitialization.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/PartnerHelper.h"
#include "game/platform/reminders/INotificationCenter.h"
#include "game/server/login/IRpcOndrelServer.h"

namespace tw {
namespace {

constexpr char LogTag[] = "MultiServer";
// In milliseconds, so the wait for a partner is given two seconds.
constexpr float kPartnerTimeoutMs = 2000;

} // namespace

WebLogin::WebLogin(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IPlatformStuff> platformStuff,
                   Ptr<IUserIdentification> userIdentification, Ptr<IClock> clock, Ptr<IHomeThreadHelper> homeThread,
                   Ptr<ISmartFactory<IRpcOndrelServerContext>> contextFactory)
    : _log(std::move(log)),
      _settings(std::move(settings)),
      _platformStuff(std::move(platformStuff)),
      _userIdentification(std::move(userIdentification)),
      _clock(std::move(clock)),
      _homeThread(std::move(homeThread)),
      _contextFactory(std::move(contextFactory)) {}

void WebLogin::start(bool isMainAuth, OnDone onDone, OnError onError) {
    _homeThread->executeCoroutine(run(isMainAuth, std::move(onDone), std::move(onError)));
}

// The callbacks are taken by value because they are used only after the routine has been
// suspended, when start has long returned.
Routine WebLogin::run(bool isMainAuth, OnDone onDone, OnError onError) {
    _log->Log(LogTag, "Social authentication...");
    OndrelRegistrationContext data;
    data.isMainAuth = isMainAuth;
    // An availability that is not known yet counts as none. The token then stays empty and the
    // form leaves it out.
    if (_gameController->pushNotificationAvailability().value_or(false))
        data.pushToken = _notificationCenter->remoteNotificationToken();

    if (PartnerHelper::partner().empty()) {
        _log->Log(LogTag, "Wait for partner");
        co_await PartnerHelper::waitForPartner(kPartnerTimeoutMs);
    }
    // Asked again, since the wait may have ended with a partner or without one. If it is still
    // empty, RpcOndrelServer sends "unknown".
    data.partner = PartnerHelper::partner();
    PartnerHelper::setSocialAuthenticated(true);
    // Set only for a partner that was really found, not for the "unknown" that stands in for a
    // missing one.
    if (!data.partner.empty())
        PartnerHelper::setPartnerSended(true);
    describeInstallation(data);
    describeSignIn(data);

    const Ptr<IRpcOndrelServerContext> context = _contextFactory->create();
    co_await context->socialAuthentication(data);
    // A caller may leave onError unset, but must supply onDone, which is called without a check.
    if (context->isError())
        onError.callIfSet(context->error());
    else
        onDone(context->socialApplicationReply());
}

void WebLogin::describeInstallation(OndrelRegistrationContext& data) const {
    data.id = _userIdentification->getUserId();
    data.environment = "Android";
    data.deviceModel = _platformStuff->getDeviceModel();
    data.clientUTC0Offset = clientTimeOffset();
    data.version = _settings->localSettings()->clientVersion;
    data.appsFlyerId = AppsFlyerTidewell::getAppsflyerId();
    data.advertiseId = AdvertiseInitialization::advertId();
}

void WebLogin::describeSignIn(OndrelRegistrationContext& data) const {
    // Asked once, so that the log line, the account fields and the event agree. The user is read
    // only when this is true; otherwise the token stays empty and the form carries no Google
    // fields.
    const bool signedIn = _socialAuthentication->serverAuthenticationData().has_value();
    _log->Log(LogTag, signedIn ? "Authenticating with Play Services..." : "Authenticating without Play Services...");
    if (signedIn) {
        data.socialId = _socialAuthentication->user()->id;
        data.socialNickname = _socialAuthentication->user()->alias;
        data.playServicesAuthToken = _socialAuthentication->authenticationToken();
    }
    InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_ps_auth,
                              {"status/pd", signedIn ? "with_play_services" : "without_play_services"});
}

// A configured offset wins and is passed on as it stands. Otherwise the clock's offset is sent in
// whole seconds.
std::string WebLogin::clientTimeOffset() const {
    const std::string configured = _settings->localSettings()->clientTimeOffset;
    if (!configured.empty())
        return configured;
    const int64_t seconds = _clock->utcOffset().wholeSeconds();
    // A negative number brings its own sign, so only the plus is added: 10800 gives "+10800",
    // -18000 gives "-18000" and 0 gives "+0".
    return (seconds < 0 ? "" : "+") + std::to_string(seconds);
}

} // namespace tw
