// Gathers what the lobby wants to know about this installation and its player, and signs in with it.
#pragma once

#include "base/Routine.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IAuthenticationProvider;
class IClock;
class IGameController;
class IHomeThreadHelper;
class ILog;
class INotificationCenter;
class IPlatformStuff;
class IRpcOndrelServerContext;
class ISettings;
class IUserIdentification;
struct OndrelRegistrationContext;
struct SocialApplication;

class WebLogin : public virtual Object {
public:
    using OnDone = Action<const Ptr<SocialApplication>&>;
    using OnError = Action<const std::string&>;

    WebLogin(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IPlatformStuff> platformStuff,
             Ptr<IUserIdentification> userIdentification, Ptr<IClock> clock, Ptr<IHomeThreadHelper> homeThread,
             Ptr<ISmartFactory<IRpcOndrelServerContext>> contextFactory);

    void start(bool isMainAuth, OnDone onDone, OnError onError);

private:
    Routine run(bool isMainAuth, OnDone onDone, OnError onError);
    void describeInstallation(OndrelRegistrationContext& data) const;
    void describeSignIn(OndrelRegistrationContext& data) const;
    std::string clientTimeOffset() const;

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IPlatformStuff> _platformStuff;
    Ptr<IUserIdentification> _userIdentification;
    Ptr<IClock> _clock;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<ISmartFactory<IRpcOndrelServerContext>> _contextFactory;
    // Lazy, because these stand above the server and may be built from it.
    LazyInjection<IGameController> _gameController;
    LazyInjection<INotificationCenter> _notificationCenter;
    LazyInjection<IAuthenticationProvider> _socialAuthentication;
};

} // namespace tw
