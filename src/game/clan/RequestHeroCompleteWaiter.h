#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

/// Shows the cards that the player's clan request has gathered, once the game is idle.
class RequestHeroCompleteWaiter final : public GameModeWatcherInstance {
public:
    explicit RequestHeroCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher);

    int order() const override { return 7; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
