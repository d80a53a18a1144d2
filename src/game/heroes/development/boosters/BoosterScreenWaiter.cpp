/*
 * Holds a queue of boosters until the region screen is ready, then hands it to the booster screen.
 * The base class, given the watcher, drives it through needUpdates, momentCame and onMomentCame;
 * _isStarted keeps the queue from being shown twice.
 */
#include "game/heroes/development/boosters/BoosterScreenWaiter.h"

#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"

namespace tw {

BoosterScreenWaiter::BoosterScreenWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGameEffects> gameEffects)
    : GameModeWatcherInstance(gameModeWatcher), _gameEffects(std::move(gameEffects)) {}

void BoosterScreenWaiter::init(List<Ptr<BoosterWrapper>> boosters) {
    _boosters = std::move(boosters);
    // May already start the show, so _isStarted is read only after this call.
    GameModeWatcherInstance::init();
    // Whoever received the boosters blocked the input; the player goes on meanwhile.
    if (!_isStarted) {
        _gameEffects->unblockInput(BlockSender::BoosterScreen);
    }
}

// An opened booster without a handle has nothing to show; an unopened one still counts. An empty
// queue gives false.
bool BoosterScreenWaiter::needUpdates() {
    return !_isStarted && _boosters.any([](const Ptr<BoosterWrapper>& booster) {
        return !booster->isOpened || (booster->handle && !booster->handle->disposed);
    });
}

bool BoosterScreenWaiter::momentCame() {
    return _gameModeWatcher->regionScreenReady();
}

void BoosterScreenWaiter::onMomentCame() {
    _isStarted = true;
    _gameEffects->blockInput(false, {}, BlockSender::BoosterScreen);
    BoosterScreenPresenterHelper::showBoosterItems(_boosters, {});
}

} // namespace tw
