#include "game/platform/GameCenterMock.h"

#include "game/core/threading/IHomeThreadHelper.h"

namespace tw {

GameCenterMock::GameCenterMock(Ptr<IHomeThreadHelper> homeThread) : _homeThread(std::move(homeThread)) {}

std::optional<std::string> GameCenterMock::serverAuthenticationData() const {
    return _user ? std::optional(std::string()) : std::nullopt;
}

void GameCenterMock::authenticate(Action<> onDone) {
    _homeThread->execute(bind(this, [this, onDone] {
        _user = make<SocialUser>();
        _user->id = "mock_id";
        _user->alias = "mock_alias";
        _user->userName = "Full Mock Name";
        onDone.callIfSet();
    }));
}

} // namespace tw
