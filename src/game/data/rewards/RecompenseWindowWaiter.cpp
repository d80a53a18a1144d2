/*
 * Ties a watcher's `init` to one event of the reward accruer: the constructor subscribes it to the
 * event that the member pointer `_trigger` picks, and `Dispose` removes that same binding before
 * the base class is disposed.
 */
#include "game/data/rewards/RecompenseWindowWaiter.h"

#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

RecompenseWindowWaiter::RecompenseWindowWaiter(const Ptr<IGameModeWatcher>& watcher,
                                               Ptr<IRecompenseAccruer> recompenseAccruer, Ptr<IGUIManager> guiManager,
                                               Trigger trigger)
    : GameModeWatcherInstance(watcher),
      _recompenseAccruer(std::move(recompenseAccruer)),
      _guiManager(std::move(guiManager)),
      _trigger(trigger) {
    ((*_recompenseAccruer).*_trigger) += bind(this, &GameModeWatcherInstance::init);
}

void RecompenseWindowWaiter::Dispose() {
    ((*_recompenseAccruer).*_trigger) -= bind(this, &GameModeWatcherInstance::init);
    GameModeWatcherInstance::Dispose();
}

} // namespace tw
