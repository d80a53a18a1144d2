#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

/// Shows the result of a clan war, once the game is idle.
class ClanWarCompleteWaiter final : public GameModeWatcherInstance {
public:
    explicit ClanWarCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher);

    int order() const override { return 4; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
