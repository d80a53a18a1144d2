/*
 * Turns a tap on a map object into the window, battle, chest reward or region change that fits the
 * object's type. `sceneObjectInteract` checks the object, lets `open` choose the action, then
 * moves the camera and records the running interaction. That interaction ends through
 * `stopInteraction`, reached by the bus event for a zoomed target, by a screen change that makes
 * it stale, or at once for a chest. Server replies arrive later, so the callbacks carry the ids
 * and objects they need.
 */
#include "game/map/region/RegionObjectsInteractor.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBattleMediator.h"
#include "game/battle/entry/mediators/GUIBossMediator.h"
#include "game/battle/entry/mediators/GUIEncounterMediator.h"
#include "game/battle/entry/mediators/GUIPvPShipBattleMediator.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/missions/GOMission.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IInteractChecker.h"
#include "game/gui/core/IScreenManager.h"
#include "game/map/RegionScreen.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingPresenter.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/map/windows/EncounterPresenter.h"
#include "game/map/windows/RegionInfoWindow.h"
#include "game/quest/WeeklyQuestHelper.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/GameRequests.h"
#include "game/server/requests/QuestRequests.h"

namespace tw {
namespace {

constexpr float kCameraSeconds = 1;
// Added to the chest's position: a chest at (5, 0, 3) shows its reward at (5, 10, 3).
constexpr Vec3 kRewardOverChest{0, 10, 0};

std::string kindOf(const MapObject& data) {
    // `typeid` on a reference to a polymorphic type gives the type of the actual object, so the
    // log names the derived class.
    return typeName(typeid(data));
}

} // namespace

RegionObjectsInteractor::RegionObjectsInteractor(Ptr<ISmartFactory<IPvPBuildingModel>> buildingModels,
                                                 Ptr<IInteractChecker> interactChecker, Ptr<IEventDispatcher> bus,
                                                 Ptr<IScreenManager> screenManager, Ptr<ISceneObjects> sceneObjects,
                                                 Ptr<IGameEffects> effects, Ptr<IGUIManager> gui, Ptr<ILog> log)
    : _buildingModels(buildingModels),
      _interactChecker(interactChecker),
      _bus(bus),
      _screenManager(screenManager),
      _sceneObjects(sceneObjects),
      _effects(effects),
      _gui(gui),
      _log(log) {
    // Windows end an interaction through this event, without a call to this class.
    _bus->addEventListener(GlobalEventsName::InteractWithZoomedTargetStop,
                           bindWeak(this, &RegionObjectsInteractor::stopInteraction));
    _bus->addEventListener(GlobalEventsName::ScreenReady,
                           bindWeak(this, &RegionObjectsInteractor::stopStaleInteraction));
}

// True means that the object was opened and `onInteracted` was raised. On false nothing was
// recorded and the camera did not move.
bool RegionObjectsInteractor::sceneObjectInteract(const Ptr<MapObject>& data, const Ptr<Position4D>& position) {
    if (!data) {
        _log->LogError(LogTag, "empty data!");
        return false;
    }
    if (!_interactChecker->canInteract(data->id)) {
        _log->LogFormat(LogTag, "_interactChecker didn't allow interaction with '{0}'", data->id);
        return false;
    }
    // Runs before the camera moves and the fields change, so a refused object leaves a running
    // interaction as it was.
    if (!open(data, position)) {
        return false;
    }
    // A chest opens no window that could later end the interaction, so it leaves the camera alone
    // and is stopped right below.
    const bool isChest = static_cast<bool>(data.as<MapObjectChest>());
    // The global map has no such camera.
    if (const Ref<IPlayerCamera> camera = _sceneObjects->playerCamera();
        camera && !isChest && !data.as<MapObjectWeekly>()) {
        camera->animateChangePosition(position, kCameraSeconds, {}, TargetScreenPosition::RightZoomed);
    }
    // Where the interaction began; `stopStaleInteraction` compares these two values with the state
    // at the next ready screen.
    _lastPlace = currentPlace();
    _lastEnvironmentRegion = _watcher->environmentRegion();
    // Set before `onInteracted`, so that a handler asking for `currentInteraction` gets this
    // object.
    _currentInteraction = data;
    onInteracted(data);
    _log->LogFormat(LogTag, "interaction with '{0}' of '{1}' started", data->id, kindOf(*data));
    if (isChest) {
        // Listeners still get the pair of `onInteracted` and `onStoppedInteract` for a chest, one
        // right after the other.
        stopInteraction();
    }
    return true;
}

bool RegionObjectsInteractor::open(const Ptr<MapObject>& data, const Ptr<Position4D>& position) {
    // The first matching type wins. The PvP ship is tested before the plain ship, so an object
    // that answers to both opens the PvP battle.
    if (const auto building = data.as<MapObjectPvPBuilding>()) {
        openBuilding(*building);
    } else if (const auto encounter = data.as<MapObjectEncounter>()) {
        // An encounter the map does not show yet has no window of its own; a tap reaching it (its scene object
        // hidden a moment ago) is refused.
        if (MapObjectEncounterStateExtention::isInvisible(encounter->state)) {
            return false;
        }
        openEncounter(encounter);
    } else if (const auto ship = data.as<MapObjectPvPShip>()) {
        GUIPvPShipBattleMediator::open(ship->shipData, ship->parentId, make<BattleFlowParameters>());
    } else if (data.as<MapObjectShip>()) {
        GUIShipMediator::open(data->parentId, data->id, make<BattleFlowParameters>());
    } else if (const auto chest = data.as<MapObjectChest>()) {
        openChest(*chest, position);
    } else if (const auto weekly = data.as<MapObjectWeekly>()) {
        WeeklyQuestHelper::showWeekly(weekly);
    } else if (const auto boss = data.as<MapObjectBoss>()) {
        GUIBossMediator::open(boss->eventId, make<BattleFlowParameters>());
    } else if (const auto region = data.as<MapObjectRegion>()) {
        // Likewise a region the map does not show yet cannot be entered.
        if (region->state == MapObjectRegion::State::Invisible) {
            return false;
        }
        openRegion(region);
    } else {
        // A new kind of map object needs a branch above; until then a tap on it ends here and
        // starts no interaction.
        _log->LogErrorFormat(LogTag, "unknown data type '{0}' in sceneObjectInteract()", kindOf(*data));
        return false;
    }
    return true;
}

// The site's presenter fills both windows, so the site catalogue and the texts are its to ask for, not this class's.
void RegionObjectsInteractor::openBuilding(const MapObjectPvPBuilding& building) {
    // A locked site needs no preview from the server, so no model is made for it.
    if (building.state == MapObjectPvPBuilding::State::Locked) {
        PvPBuildingPresenter::openLocked(building.id);
        return;
    }
    const Ptr<IPvPBuildingModel> model = _buildingModels->create();
    // Must come before the preview call, which takes no site id of its own.
    model->setBuildingType(building.id);
    // When the preview fails the window still opens, with the site marked as closed if the model
    // has a state to mark. Each level is checked, as a failed request may have left none.
    const auto openClosed = bind(this, [this, model](const std::string& error) {
        const Ptr<PvPBuildingWrapper> site = model->lastState();
        if (site && site->building && site->building->building_data) {
            site->building->building_data->closed = true;
        }
        PvPBuildingPresenter::open(model);
        _log->LogError(LogTag, error);
    });
    // Both callbacks hold `model`, which is otherwise a local variable and would not outlast this
    // method.
    model->pvpBuildingPreview([model] { PvPBuildingPresenter::open(model); }, openClosed);
}

void RegionObjectsInteractor::openEncounter(const Ptr<MapObjectEncounter>& encounter) {
    // Only an active encounter leads to a battle. Other visible states get the encounter window,
    // and no mission is started for them.
    if (encounter->state != MapObjectEncounter::State::Active) {
        IoCHelper::instantiate<EncounterPresenter>()->init(encounter);
        return;
    }
    // The battle window opens from the callback, once the mission is known to be running.
    startMissionOnServer(encounter->parentId, encounter->id,
                         [id = encounter->id] { GUIEncounterMediator::open(id, make<BattleFlowParameters>()); });
}

void RegionObjectsInteractor::openChest(const MapObjectChest& chest, const Ptr<Position4D>& position) {
    const auto showReward = bind(this, [this, position](const std::string&, const Json& diff) {
        // The reply may come when another window covers the map. The reward would then fly unseen
        // behind it, so only a sound is played. `GameplayWindow` does not count as covering.
        if (const Ref<IGUIDialog> window = _gui->currentWindow(); window && !window.as<GameplayWindow>()) {
            AudioHelper::playGUISounds(AudioHelper::ManyCoinSound);
            return;
        }
        AudioHelper::playGUISounds(AudioHelper::CoinSound);
        RewardBlender::load()->showWorld(position->toVector() + kRewardOverChest,
                                         ServerMessageUtility::rewardFromUser(diff));
    });
    // The reward is shown from the reply and not at the tap, because its content is read from the
    // returned `diff`.
    _server->sendMessage(
        SMMissionAction(chest.parentId, chest.id, "open"), showReward, [](const std::string&) {}, true);
}

void RegionObjectsInteractor::openRegion(const Ptr<MapObjectRegion>& region) {
    const Ref<RegionInfoWindow> window = _gui->loadWindow<RegionInfoWindow>();
    // The mission is started first and the region entered only after that. Closing the window
    // without OK starts nothing and just ends the interaction.
    window->onOk += bind(this, [this, region] {
        startMissionOnServer(region->parentId, region->id, bind(this, [this, region] { enterRegion(region->id); }));
    });
    // The window closes before it raises `onOk`, but is destroyed only afterwards.
    const auto dismissed = bind(this, &RegionObjectsInteractor::endZoomedInteraction);
    window->onClosed += dismissed;
    // After OK the interaction has to outlive the window, as the start request may still be under
    // way. Without this removal the closing window would end it.
    window->onOk += bind(window.get(), [window, dismissed] { window->onClosed -= dismissed; });
    window->show(region);
}

void RegionObjectsInteractor::enterRegion(const std::string& missionId) {
    const auto setScreen = bind(this, [this, missionId] {
        // Asked before `setScreen`, and used after it to tell whether the map stays.
        const bool stopped = _screenManager->isVetoed(missionId);
        _screenManager->setScreen(missionId);
        if (stopped) {
            // Nothing takes the map's place, so the map is uncovered again.
            _effects->hideFaders();
            endZoomedInteraction();
        }
    });
    // The screen is changed from the fader's callback, so that the map is covered by then. The
    // last argument is true when the environment of the target is not loaded yet.
    _effects->showFader(false, {}, setScreen, !_screenManager->checkScreenEnvironmentLoaded(missionId));
}

// Runs `onReady` once the mission can be played: at once, or after the server has accepted the
// start. After a refusal it does not run.
void RegionObjectsInteractor::startMissionOnServer(const std::string& parentId, const std::string& missionId,
                                                   Action<> onReady) {
    const Ptr<GOPlayerMissions> missions = _playerState->state()->missions;
    // A mission without a parent, or one already active, needs no request. Then `onReady` runs
    // inside this call, before `sceneObjectInteract` has recorded the interaction if the tap led
    // straight here.
    if (parentId.empty() || (missions && missions->active.contains(missionId))) {
        onReady();
        return;
    }
    // A refused start leaves no window whose closing would end the interaction (a confirmed region window closes
    // without it), so it ends here; else the map would keep its labels hidden and its pop-ups waiting.
    const auto onError = bind(this, [this](const std::string& error) {
        MessageBoxWindow::showError(error);
        endZoomedInteraction();
    });
    _client->sendWithUIBlock(
        SMMissionStart(parentId, missionId), [onReady](const std::string&, const Json&) { onReady(); }, onError, true);
}

void RegionObjectsInteractor::endZoomedInteraction() {
    // Goes over the bus instead of calling `stopInteraction`, so that other listeners to the event
    // hear of the end as well. The constructor's listener brings it back to this class.
    _bus->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
}

void RegionObjectsInteractor::stopInteraction() {
    // The field is cleared before the handlers run. A handler that stops again finds nothing to
    // stop, and a second call raises no second event.
    if (const Ptr<MapObject> ended = std::exchange(_currentInteraction, nullptr)) {
        onStoppedInteract(ended);
        _log->LogFormat(LogTag, "interaction with '{0}' stopped", ended->id);
    }
}

RegionObjectsInteractor::Place RegionObjectsInteractor::currentPlace() const {
    const Ref<IGUIScreen> screen = _gui->currentScreen();
    // Tested first, because a global map screen can also be a `RegionScreen` and would otherwise
    // count as a region.
    if (screen.as<GlobalMapScreen>()) {
        return Place::GlobalMap;
    }
    return screen.as<RegionScreen>() ? Place::Region : Place::Elsewhere;
}

void RegionObjectsInteractor::stopStaleInteraction() {
    if (!_currentInteraction) {
        return;
    }
    const Place place = currentPlace();
    // True when both screens are maps and at least one is the global map. From the global map to a
    // region it holds; from a region to a battle screen it does not, so the interaction lives on
    // through the battle.
    const bool betweenMaps = place != Place::Elsewhere && _lastPlace != Place::Elsewhere &&
                             (place == Place::GlobalMap || _lastPlace == Place::GlobalMap);
    // The second test catches a move from one region to another, where `betweenMaps` is false but
    // the environment has changed.
    if (betweenMaps || _watcher->environmentRegion() != _lastEnvironmentRegion) {
        stopInteraction();
    }
}

} // namespace tw
