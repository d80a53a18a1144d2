/*
 * Opens the window for a completed region once the game is idle and a completion is waiting. The
 * base class drives it and asks the three overrides whether there is work, whether the moment is
 * right and what to do then.
 */
#include "game/map/windows/RegionCompleteWaiter.h"

#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/windows/RegionCompleteWindow.h"

namespace tw {

RegionCompleteWaiter::RegionCompleteWaiter(const Ptr<IGameModeWatcher>& watcher,
                                           Ptr<IRecompenseAccruer> recompenseAccruer, Ptr<IGUIManager> guiManager)
    : RecompenseWindowWaiter(watcher, std::move(recompenseAccruer), std::move(guiManager),
                             &IRecompenseAccruer::onRegionCompleted) {
    // Called from this constructor because virtual calls made while the base is being constructed
    // would not reach the overrides below.
    init();
}

bool RegionCompleteWaiter::needUpdates() {
    return !_recompenseAccruer->regionCompletionHandlers().empty();
}

bool RegionCompleteWaiter::momentCame() {
    return _gameModeWatcher->idleMoment();
}

void RegionCompleteWaiter::onMomentCame() {
    // Asked again because the handlers may have been emptied while the idle moment was awaited.
    if (needUpdates()) {
        _guiManager->loadWindow<RegionCompleteWindow>()->show(_recompenseAccruer);
    }
}

} // namespace tw
