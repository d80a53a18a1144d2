/*
 * Declares the class that starts and ends interactions with map objects. At most one interaction
 * is held at a time, together with the place and the environment region where it began, so that a
 * later screen change can tell whether it still applies.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/map/objects/MapObject.h"

namespace tw {

class IClientWithUI;
class IEventDispatcher;
class IGUIManager;
class IGameEffects;
class IGameModeWatcher;
class IInteractChecker;
class ILog;
class IPlayerState;
class IPvPBuildingModel;
class ISceneObjects;
class IScreenManager;
class IServer;

/// Opens the window, the battle or the region that a tapped object stands for, and keeps the running interaction.
class RegionObjectsInteractor final : public IRegionObjectsInteractor {
public:
    static constexpr char LogTag[] = "RegionObjectsInteractor";

    RegionObjectsInteractor(Ptr<ISmartFactory<IPvPBuildingModel>> buildingModels, Ptr<IInteractChecker> interactChecker,
                            Ptr<IEventDispatcher> bus, Ptr<IScreenManager> screenManager,
                            Ptr<ISceneObjects> sceneObjects, Ptr<IGameEffects> effects, Ptr<IGUIManager> gui,
                            Ptr<ILog> log);

    // Null when no interaction is running.
    Ptr<MapObject> currentInteraction() const override { return _currentInteraction; }
    bool sceneObjectInteract(const Ptr<MapObject>& data, const Ptr<Position4D>& position) override;
    void stopInteraction() override;

private:
    // `Elsewhere` is a screen that is no map, such as a battle, and also the case of no current
    // screen.
    enum class Place { Elsewhere, Region, GlobalMap };

    /// False for an object that cannot be interacted with.
    bool open(const Ptr<MapObject>& data, const Ptr<Position4D>& position);
    void openBuilding(const MapObjectPvPBuilding& building);
    void openEncounter(const Ptr<MapObjectEncounter>& encounter);
    void openChest(const MapObjectChest& chest, const Ptr<Position4D>& position);
    void openRegion(const Ptr<MapObjectRegion>& region);
    void enterRegion(const std::string& missionId);
    // `onReady` may run before this method returns, so callers must not count on a delay.
    void startMissionOnServer(const std::string& parentId, const std::string& missionId, Action<> onReady);
    // Raises the bus event; `stopInteraction` does the actual clearing.
    void endZoomedInteraction();
    // Called for each ready screen, and does nothing without a running interaction.
    void stopStaleInteraction();
    Place currentPlace() const;

    const Ptr<ISmartFactory<IPvPBuildingModel>> _buildingModels;
    const Ptr<IInteractChecker> _interactChecker;
    const Ptr<IEventDispatcher> _bus;
    const Ptr<IScreenManager> _screenManager;
    const Ptr<ISceneObjects> _sceneObjects;
    const Ptr<IGameEffects> _effects;
    const Ptr<IGUIManager> _gui;
    const Ptr<ILog> _log;
    // The watcher needs this class, and is built before the game model.
    LazyInjection<IGameModeWatcher> _watcher;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IClientWithUI> _client;
    LazyInjection<IServer> _server;

    // Set after the object was opened, and cleared before `onStoppedInteract` is raised.
    Ptr<MapObject> _currentInteraction;
    // Written when an interaction starts and not reset when it stops, so it means something only
    // while `_currentInteraction` is set.
    Place _lastPlace = Place::Elsewhere;
    // An empty optional is a value like any other here: a change from none to some region also
    // counts as a change.
    std::optional<std::string> _lastEnvironmentRegion;
};

} // namespace tw
