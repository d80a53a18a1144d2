/*
 * Ties a waiter's need for updates to its place in the watcher's active list, and runs its action
 * when the moment comes.
 */
#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

GameModeWatcherInstance::GameModeWatcherInstance(const Ptr<IGameModeWatcher>& gameModeWatcher)
    : _gameModeWatcher(gameModeWatcher) {
    // The derived part is not built yet, so registering must not call the waiter's virtual
    // methods.
    _gameModeWatcher->registerWaiter(this);
}

void GameModeWatcherInstance::Dispose() {
    _disposed = true;
    setSubscribed(false);
}

void GameModeWatcherInstance::init() {
    setSubscribed(needUpdates());
}

bool GameModeWatcherInstance::runWhenPossible() {
    if (_disposed) {
        return false;
    }
    if (!needUpdates()) {
        setSubscribed(false);
        return false;
    }
    const bool came = momentCame();
    if (came) {
        onMomentCame();
    }
    // Asked again because the action may have met the need.
    setSubscribed(needUpdates());
    return came;
}

void GameModeWatcherInstance::setSubscribed(bool subscribed) {
    if (subscribed == _subscribed || (subscribed && _disposed)) {
        return;
    }
    // Set before the call, since add may ask this waiter at once and so come back here.
    _subscribed = subscribed;
    if (subscribed) {
        _gameModeWatcher->add(this);
    } else {
        _gameModeWatcher->remove(this);
    }
}

} // namespace tw
