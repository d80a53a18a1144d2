/*
 * Looks for an open site window and tells its presenter to show the sites list on closing. If
 * runWhenPossible() fails at construction, the watcher listens for a shown dialog, and a second
 * failure there disposes of it.
 */
#include "game/map/sites/windows/SiteWindowWatcher.h"

#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/sites/PvPBuildingPresenter.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"

namespace tw {

SiteWindowWatcher::SiteWindowWatcher(Ptr<IEventDispatcher> bus, Ptr<IGUIManager> gui,
                                     const Ptr<IGameModeWatcher>& watcher)
    : GameModeWatcherInstance(watcher), _bus(bus), _gui(gui) {
    if (!runWhenPossible()) {
        _bus->addEventListener(GlobalEventsName::DialogShowed, bind(this, &SiteWindowWatcher::onDialogShowed));
    }
}

void SiteWindowWatcher::Dispose() {
    _bus->removeEventListener(GlobalEventsName::DialogShowed, bind(this, &SiteWindowWatcher::onDialogShowed));
    GameModeWatcherInstance::Dispose();
}

void SiteWindowWatcher::onDialogShowed() {
    if (!runWhenPossible()) {
        Dispose();
    }
}

bool SiteWindowWatcher::momentCame() {
    return !_gui->getAllWindows<PVPBuildingWindow>().empty();
}

void SiteWindowWatcher::onMomentCame() {
    Dispose();
    // Index 0 is valid because momentCame() has found the list not empty. The presenter is tested
    // since a locked site's window has none.
    if (const Ptr<PvPBuildingPresenter> presenter = _gui->getAllWindows<PVPBuildingWindow>()[0]->presenter) {
        presenter->setShowSitesWindowOnClose();
    }
}

} // namespace tw
