/*
 * Signs the player in through the games service and turns its answer into the state kept by the
 * base class: outcome, user and proof. Each attempt clears the outcome, and one of two private
 * handlers sets it again. Waiting watches the outcome and the proof together, so both must be
 * present before it is satisfied.
 */
#include "game/platform/GooglePlayGameServices.h"

#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {
namespace {

constexpr char LogTag[] = "GameServices";
constexpr std::int64_t kMsPerSecond = 1000;

} // namespace

GooglePlayGameServices::GooglePlayGameServices(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread,
                                               Ptr<IGamesSignIn> gamesService)
    : AuthenticationProviderBase(std::move(log), std::move(homeThread)), _gamesService(std::move(gamesService)) {}

void GooglePlayGameServices::authenticate(Action<> onDone) {
    // The old outcome goes first, so that a wait begun during a second attempt does not end on the
    // result of the first.
    _authenticated.reset();
    _gamesService->signIn(bind(this, [this, onDone](const std::optional<IGamesSignIn::Account>& account) {
        if (account) {
            signedIn(*account, onDone);
        } else {
            signInFailed();
        }
    }));
}

void GooglePlayGameServices::signedIn(const IGamesSignIn::Account& account, const Action<>& onDone) {
    _user = make<SocialUser>();
    _user->id = account.id;
    _user->userName = account.displayName;
    _user->alias = account.displayName;
    _log->LogFormat(LogTag, "Authentication result: {0}, id: {1}, userName: {2}, alias: {3}", true, _user->id,
                    _user->userName, _user->alias);
    _serverAuthenticationData = account.identityToken;
    askAtNextStart(true);
    // The callback finds the user, the proof and the saved setting in place, while
    // `authenticated()` is still absent.
    onDone.callIfSet();
    _authenticated = true;
}

// The caller's callback does not run. A failure does not end a wait either, since the proof is
// missing.
void GooglePlayGameServices::signInFailed() {
    _log->Log(LogTag, "Game Services Auth failed!");
    _serverAuthenticationData.reset();
    askAtNextStart(false);
    _authenticated = false;
}

void GooglePlayGameServices::getVerificationData(Action<> onDone, Action<>) {
    _serverAuthenticationData.reset();
    onDone.callIfSet();
}

void GooglePlayGameServices::logout(Action<> onDone) {
    if (_gamesService->isSignedIn()) {
        _gamesService->signOut();
        // The setting is saved and the state cleared before the restart is requested.
        askAtNextStart(true);
        _serverAuthenticationData.reset();
        _authenticated.reset();
        _gameController->restartTheGame(true, "User changed");
    }
    onDone.callIfSet();
}

// The limit is at least 1 ms, because 0 would mean no limit; a `timeout` of 5 gives 5000 ms.
Ptr<IWaitWithTimeout> GooglePlayGameServices::waitForAuthentication(int timeout) {
    return make<WaitForCondition>(
        bind(this, [this] { return _authenticated.has_value() && _serverAuthenticationData.has_value(); }),
        std::max<std::int64_t>(1, timeout * kMsPerSecond));
}

void GooglePlayGameServices::askAtNextStart(bool ask) {
    _gameSettings->settings()->googlePlayAskAuth = ask;
    _gameSettings->save();
}

} // namespace tw
