/*
 * Declares the watcher that shares out quiet moments among waiters. One list keeps the registered
 * waiters alive, the other holds those that want to be asked now, and the listeners follow the
 * second.
 */
#pragma once

#include "base/List.h"
#include "game/core/events/Disposables.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

class IEventDispatcher;
class IGameEffects;
class IGUIManager;
class ILog;
class IRegionObjectsInteractor;
class IScreenManager;
class ISceneObjects;

/// It listens to the interface and the map only while a waiter is subscribed.
class GameModeWatcher final : public IGameModeWatcher {
public:
    static constexpr char LogTag[] = "GameModeWatcher";

    GameModeWatcher(Ptr<IRegionObjectsInteractor> regionInteractor, Ptr<IEventDispatcher> dispatcher,
                    Ptr<IGameEffects> gameEffects, Ptr<ILog> log);

    void registerWaiter(const Ptr<GameModeWatcherInstance>& subscriber) override;
    void add(const Ptr<GameModeWatcherInstance>& subscriber) override;
    void remove(const Ptr<GameModeWatcherInstance>& subscriber) override;
    void updateWatchers() override;
    void reset() override;

    std::optional<std::string> environmentRegion() const override;
    bool idleMoment() const override;
    bool noInteraction() const override;
    bool cameraAnimated() const override;
    bool regionScreenReady() const override;
    bool notBattle() const override;

private:
    void attachListeners();
    void detachListeners();

    Ptr<IRegionObjectsInteractor> _regionInteractor;
    Ptr<IEventDispatcher> _dispatcher;
    Ptr<IGameEffects> _gameEffects;
    Ptr<ILog> _log;
    // These three are not constructor arguments; only the state queries use them.
    LazyInjection<IScreenManager> _screenManager;
    LazyInjection<IGUIManager> _guiManager;
    LazyInjection<ISceneObjects> _sceneObjects;

    // A disposed waiter stays here until the next registration or reset drops it.
    List<Ptr<GameModeWatcherInstance>> _allWatchers;
    List<Ptr<GameModeWatcherInstance>> _activeWatchers; // sorted by order
    // Holds the dispatcher's listeners only; those on the effects and the region interactor are
    // removed by owner.
    Disposables _subscriptions;
    // True while a pass runs, so that calls to updateWatchers from within an action return at
    // once.
    bool _inUpdateProcess = false;
};

} // namespace tw
