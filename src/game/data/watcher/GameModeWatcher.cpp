/*
 * Keeps the queue of waiters and judges when the game is quiet enough for them. A waiter registers
 * once, then joins the active list for as long as it needs updates. The first to join attaches the
 * listeners, and the last to leave detaches them. Each listened event leads to updateWatchers,
 * which asks the active waiters in order until one acts and ends the round. The queries at the end
 * only read the state of screens, camera and interaction.
 */
#include "game/data/watcher/GameModeWatcher.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"

namespace tw {
namespace {

using Waiter = Ptr<GameModeWatcherInstance>;

// The argument is a reference to a polymorphic object, so typeid yields the concrete waiter's type
// and the log tells the waiters apart.
std::string nameOf(const GameModeWatcherInstance& waiter) {
    return typeName(typeid(waiter));
}

bool isReadyScreen(const Ref<IGUIScreen>& screen, ScreenKind kind) {
    return screen && screen->kind() == kind && screen->isReady();
}

} // namespace

GameModeWatcher::GameModeWatcher(Ptr<IRegionObjectsInteractor> regionInteractor, Ptr<IEventDispatcher> dispatcher,
                                 Ptr<IGameEffects> gameEffects, Ptr<ILog> log)
    : _regionInteractor(std::move(regionInteractor)),
      _dispatcher(std::move(dispatcher)),
      _gameEffects(std::move(gameEffects)),
      _log(std::move(log)) {}

void GameModeWatcher::registerWaiter(const Waiter& subscriber) {
    // A screen starts its waiters each time it opens and disposes them when it closes: let those go.
    _allWatchers.removeIf([](const Waiter& waiter) { return waiter->disposed(); });
    _allWatchers.push_back(subscriber);
}

void GameModeWatcher::add(const Waiter& subscriber) {
    // Tested before the push, as afterwards the list is never empty and the listeners would not be
    // attached.
    if (_activeWatchers.empty()) {
        attachListeners();
    }
    _activeWatchers.push_back(subscriber);
    // Sorting on each add lets a pass simply walk the list: LevelUp (1) added after Offers (6)
    // still comes first.
    _activeWatchers.sortBy([](const Waiter& waiter) { return static_cast<int>(waiter->order()); });
    _log->LogFormat(LogTag, "subscriber '{1}' added, current count '{0}'", _activeWatchers.count(),
                    nameOf(*subscriber));
    // The game may already be idle and raise no further event, so the newcomer is asked now.
    // During a running pass this call returns at once, and the newcomer waits for the next one.
    updateWatchers();
}

void GameModeWatcher::remove(const Waiter& subscriber) {
    _activeWatchers.remove(subscriber);
    _log->LogFormat(LogTag, "subscriber '{0}' removed", nameOf(*subscriber));
    if (_activeWatchers.empty()) {
        detachListeners();
        _log->Log(LogTag, "all subscribers done");
    }
}

void GameModeWatcher::updateWatchers() {
    // An action may subscribe another waiter, which leads back here through add. A nested pass
    // would let a second waiter act in the same round.
    if (_inUpdateProcess) {
        return;
    }
    _inUpdateProcess = true;
    // Clears the flag on every way out, exceptions included; left set, it would silence all
    // waiters until reset.
    const ScopeExit done([this] { _inUpdateProcess = false; });
    // A copy of the active list: waiters that come or go in an action leave this pass as it was.
    for (const Waiter& waiter : _activeWatchers.snapshot()) {
        // A waiter of order Ignore (-1) may act and the round goes on, while Boosters (0) or
        // higher ends it. One disposed earlier in this pass is still in the copy, but answers
        // false.
        if (waiter->runWhenPossible() && static_cast<int>(waiter->order()) >= 0) {
            break;
        }
    }
}

void GameModeWatcher::reset() {
    // The list is emptied before the loop, so a waiter registered during a disposal goes into the
    // new list and does not disturb this one.
    for (const Waiter& waiter : std::exchange(_allWatchers, {})) {
        waiter->Dispose();
    }
    _activeWatchers.clear();
    // The last remove may already have detached the listeners, and a reset without active waiters
    // finds none, so detachListeners must bear being called with nothing attached.
    detachListeners();
    _inUpdateProcess = false;
    _log->Log(LogTag, "all watchers disposed");
}

void GameModeWatcher::attachListeners() {
    // Bound weakly, so the listeners do not keep the watcher alive. Whatever is attached here
    // needs its counterpart in detachListeners: the dispatcher's events go by their subscriptions,
    // the other three by their owner.
    const auto update = bindWeak(this, &GameModeWatcher::updateWatchers);
    for (const char* event :
         {GlobalEventsName::NoDialogsOpened, GlobalEventsName::ScenesLoaded, GlobalEventsName::ScreenReady,
          GlobalEventsName::CameraAnimated, GlobalEventsName::NavigationListClosed}) {
        _subscriptions.add(_dispatcher->addEventListener(event, update));
    }
    _gameEffects->onModeChanged += update;
    _regionInteractor->onInteracted += update;
    _regionInteractor->onStoppedInteract += update;
}

void GameModeWatcher::detachListeners() {
    _subscriptions.Dispose();
    _gameEffects->onModeChanged.removeAll(this);
    _regionInteractor->onInteracted.removeAll(this);
    _regionInteractor->onStoppedInteract.removeAll(this);
}

std::optional<std::string> GameModeWatcher::environmentRegion() const {
    const Ptr<ScreenInstanceData> screen = _screenManager->currentScreen();
    if (!screen || !screen->environmentScene) {
        return std::nullopt;
    }
    return text::toLower(screen->environmentScene.value());
}

bool GameModeWatcher::idleMoment() const {
    const bool onMap = regionScreenReady() || isReadyScreen(_guiManager->currentScreen(), ScreenKind::SeaMap);
    return onMap && noInteraction() && !_guiManager->currentWindow() && !_gameEffects->inputBlocked() &&
           !_gameEffects->letterboxed() && !cameraAnimated();
}

bool GameModeWatcher::noInteraction() const {
    return !_regionInteractor->currentInteraction();
}

bool GameModeWatcher::cameraAnimated() const {
    const Ref<IPlayerCamera> camera = _sceneObjects->playerCamera();
    // No camera counts as a camera at rest, so its absence does not hold the waiters back.
    return camera && camera->isCameraAnimated();
}

// A region that is fading out for another screen is not ready: what a waiter opened on it then, such as the booster
// screen, would be dropped by that change, and its input block with it left on for good.
bool GameModeWatcher::regionScreenReady() const {
    return !_guiManager->changingScreen() && isReadyScreen(_guiManager->currentScreen(), ScreenKind::Region);
}

// Looser than idleMoment: open windows, blocked input and camera moves don't matter here. False
// does not prove a battle, since a missing or unready screen gives it too.
bool GameModeWatcher::notBattle() const {
    const Ref<IGUIScreen> screen = _guiManager->currentScreen();
    return screen && screen->isReady() && screen->kind() != ScreenKind::Battle && noInteraction();
}

} // namespace tw
