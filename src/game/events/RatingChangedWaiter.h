#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

/// Shows a change of the player's rating, once the game is idle.
class RatingChangedWaiter final : public GameModeWatcherInstance {
public:
    explicit RatingChangedWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher);

    int order() const override { return 11; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
