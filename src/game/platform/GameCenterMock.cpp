#include "game/platform/GameCenterMock.h"

#include "game/core/threading/IHomeThreadHelper.h"

namespace tw {

GameCenterMock::GameCenterMock(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread)
    : AuthenticationProviderBase(std::move(log), std::move(homeThread)) {}

void GameCenterMock::authenticate(Action<> onDone) {
    _homeThread->execute(bind(this, [this, onDone] {
        _user = make<SocialUser>();
        _user->id = "mock_id";
        _user->alias = "mock_alias";
        _user->userName = "Full Mock Name";
        // A proof with nothing in it: the mock's user is known to no server.
        _serverAuthenticationData = std::string();
        onDone.callIfSet();
    }));
}

} // namespace tw
