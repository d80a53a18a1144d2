#pragma once

#include "engine/device/services/OutsideServices.h"
#include "game/core/ioc/TheGame.h"
#include "game/platform/IAuthenticationProvider.h"

namespace tw {

class IGameController;
class IGameSettings;
class ILog;

/// Signs in through the device's games service, and keeps the outcome in the local settings.
class GooglePlayGameServices final : public IAuthenticationProvider {
public:
    GooglePlayGameServices(Ptr<ILog> log, Ptr<IGamesSignIn> gamesService);

    std::optional<bool> authenticated() const override { return _authenticated; }
    Ptr<SocialUser> user() const override { return _user; }
    std::optional<std::string> serverAuthenticationData() const override { return _token; }
    std::string authenticationToken() const override { return _token.value_or(""); }

    void authenticate(Action<> onDone) override;
    void getVerificationData(Action<> onDone, Action<> onError) override;
    void logout(Action<> onDone) override;
    Ptr<IWaitWithTimeout> waitForAuthentication(int timeout) override;

private:
    void signedIn(const IGamesSignIn::Account& account, const Action<>& onDone);
    void signInFailed();
    void askAtNextStart(bool ask);

    Ptr<ILog> _log;
    Ptr<IGamesSignIn> _gamesService;
    LazyInjection<IGameSettings> _gameSettings;
    LazyInjection<IGameController> _gameController;
    std::optional<bool> _authenticated;
    Ptr<SocialUser> _user;
    std::optional<std::string> _token;
};

} // namespace tw
