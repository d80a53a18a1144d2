#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUIManager;
class IGameModeWatcher;
class IRecompenseAccruer;

/// Opens the level-up window over a region as soon as no modal window is in the way. The region screen makes and
/// disposes it.
class LevelUpWindowWaiter final : public GameModeWatcherInstance {
public:
    LevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                        Ptr<IGUIManager> guiManager);

    int order() const override { return 1; }
    void Dispose() override;

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

private:
    Ptr<IRecompenseAccruer> _recompenseAccruer;
    Ptr<IGUIManager> _guiManager;
};

} // namespace tw
