#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IPlayerState;
class IRequestHeroModel;

/// Shows the cards that the player's clan request has gathered, once the game is idle. It holds one completed request
/// at a time: a later one takes the place of one not yet shown.
class RequestHeroCompleteWaiter final : public GameModeWatcherInstance {
public:
    RequestHeroCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IRequestHeroModel> requestHeroModel,
                              Ptr<IPlayerState> playerState);

    Order order() const override { return Order::RequestHeroComplete; }
    void Dispose() override;

private:
    bool needUpdates() override { return true; }
    bool momentCame() override;
    void onMomentCame() override;
    void requestCompleted(const std::string& requestId);

    Ptr<IRequestHeroModel> _requestHeroModel;
    Ptr<IPlayerState> _playerState;
    std::string _requestId;
};

} // namespace tw
