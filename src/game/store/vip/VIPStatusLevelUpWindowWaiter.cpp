/*
 * Opens the level-up window once the region screen is free. A rise in the model leads to init,
 * needUpdates tells whether tracks are still pending, momentCame checks the screen, and
 * onMomentCame shows the tracks. The model keeps the pending list, and it is told that they were
 * shown only when the window closes.
 */
#include "game/store/vip/VIPStatusLevelUpWindowWaiter.h"

#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/store/vip/IVIPStatusModel.h"
#include "game/store/vip/VIPStatusLevelUpWindow.h"

namespace tw {

VIPStatusLevelUpWindowWaiter::VIPStatusLevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher,
                                                           Ptr<IVIPStatusModel> model, Ptr<IGUIManager> guiManager,
                                                           Ptr<IHomeThreadHelper> homeThread,
                                                           Ptr<IGameEffects> gameEffects)
    : GameModeWatcherInstance(watcher),
      _model(std::move(model)),
      _guiManager(std::move(guiManager)),
      _homeThread(std::move(homeThread)),
      _gameEffects(std::move(gameEffects)) {
    _model->onLevelUp += bind(this, &VIPStatusLevelUpWindowWaiter::onLevelUp);
    // The region screen calls `init` as soon as it has made the waiter: that subscribes it while a rise is pending.
}

// Takes off the handler that the constructor added, so the model no longer calls this object.
void VIPStatusLevelUpWindowWaiter::Dispose() {
    _model->onLevelUp -= bind(this, &VIPStatusLevelUpWindowWaiter::onLevelUp);
    GameModeWatcherInstance::Dispose();
}

// The track and level that the event carries are not used: onMomentCame reads the model's whole
// pending list instead.
void VIPStatusLevelUpWindowWaiter::onLevelUp() {
    // The model raises this while it merges the diff; the subscription is looked at once that is done.
    _homeThread->execute(bind(this, &GameModeWatcherInstance::init));
}

bool VIPStatusLevelUpWindowWaiter::needUpdates() {
    return !_model->levelUpdated().empty();
}

bool VIPStatusLevelUpWindowWaiter::momentCame() {
    const Ptr<IGameModeWatcher> watcher = _gameModeWatcher.lock();
    // Any open window holds the announcement back, modal or not, and so does blocked input.
    return watcher && watcher->regionScreenReady() && !_guiManager->currentWindow() && !_gameEffects->inputBlocked();
}

void VIPStatusLevelUpWindowWaiter::onMomentCame() {
    // A copy, because the closing handler below needs this list after the method has returned,
    // when the model's own may have changed.
    const List<GOVIPStatusType> pending = _model->levelUpdated();
    const List<GOVIPStatusType> shown =
        pending.filter([this](GOVIPStatusType track) { return visibleLevelUps.contains(track); });
    // Tracks outside visibleLevelUps get no window but are still reported as shown. Otherwise they
    // would stay pending and needUpdates would go on returning true.
    if (shown.empty()) {
        _model->levelUpShown(pending);
        return;
    }
    const Ref<VIPStatusLevelUpWindow> window = _guiManager->loadWindow<VIPStatusLevelUpWindow>();
    // Reports the pending tracks, not just the shown ones. With Payment and Collection pending and
    // only Collection visible, one track is announced and both are cleared. The handler is
    // attached before show, which can close the window straight away.
    window->onClosing += bind(this, [this, pending] { _model->levelUpShown(pending); });
    window->show(shown);
}

} // namespace tw
