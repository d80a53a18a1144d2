#pragma once

#include "engine/device/services/OutsideServices.h"
#include "game/core/ioc/TheGame.h"
#include "game/platform/IAuthenticationProvider.h"

namespace tw {

class IGameController;
class IGameSettings;
class IHomeThreadHelper;
class ILog;

/// Signs in through the device's games service, and keeps the outcome in the local settings.
class GooglePlayGameServices final : public AuthenticationProviderBase {
public:
    GooglePlayGameServices(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread, Ptr<IGamesSignIn> gamesService);

    std::string authenticationToken() const override { return _serverAuthenticationData.value_or(""); }

    void authenticate(Action<> onDone) override;
    void getVerificationData(Action<> onDone, Action<> onError) override;
    void logout(Action<> onDone) override;
    /// Ready once a sign-in has its outcome and its token, or when the time is up (then `timeout` tells so, even
    /// when the sign-in came in that same frame).
    Ptr<IWaitWithTimeout> waitForAuthentication(int timeout) override;

private:
    void signedIn(const IGamesSignIn::Account& account, const Action<>& onDone);
    void signInFailed();
    void askAtNextStart(bool ask);

    Ptr<IGamesSignIn> _gamesService;
    LazyInjection<IGameSettings> _gameSettings;
    LazyInjection<IGameController> _gameController;
};

} // namespace tw
