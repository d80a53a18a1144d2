#pragma once

#include "base/Event.h"
#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUIManager;
class IRecompenseAccruer;

/// The base of the waiters that an event of the reward accruer wakes, and that open a window for what the accruer
/// holds: the level-up and the region's completion. The region screen makes and disposes them; each calls `init` once
/// it is ready to be asked.
class RecompenseWindowWaiter : public GameModeWatcherInstance {
public:
    using Trigger = Event<> IRecompenseAccruer::*;

    void Dispose() override;

protected:
    RecompenseWindowWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                           Ptr<IGUIManager> guiManager, Trigger trigger);

    const Ptr<IRecompenseAccruer> _recompenseAccruer;
    const Ptr<IGUIManager> _guiManager;

private:
    const Trigger _trigger;
};

} // namespace tw
