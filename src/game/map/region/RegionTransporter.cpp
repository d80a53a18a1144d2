/*
 * Picks a target object on a map, brings up that map and taps the object there. The region
 * journeys each find an object id and the mission of its region and hand both to goTo, which
 * leaves a waiter and starts the region if another scene shows. The waiter holds the tap back
 * until the right presenter is there, the moment is idle and the region's start node is no longer
 * active. The weekly journey bypasses goTo and makes its waiter once the global map is ready. A
 * true result means that a journey has begun, not that the tap has happened.
 */
#include "game/map/region/RegionTransporter.h"

#include "base/Regex.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/map/RegionScreen.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "game/map/region/OpenedRegions.h"
#include "game/map/region/RegionPresenter.h"

namespace tw {
namespace {

/// Taps an object once its map shows, nothing else goes on, and the story has finished introducing the region.
class RegionTransporterWaiter final : public GameModeWatcherInstance {
public:
    // The three ids serve different ends: the region id only builds quest and node names, the
    // mission id must equal the presenter's regionMissionId, and the object id is what interact
    // receives.
    RegionTransporterWaiter(std::string regionId, std::string regionMissionId, std::string regionObjectId)
        : GameModeWatcherInstance(service<IGameModeWatcher>()),
          _regionId(std::move(regionId)),
          _regionMissionId(std::move(regionMissionId)),
          _regionObjectId(std::move(regionObjectId)) {}

    Order order() const override { return Order::Transporter; }

private:
    bool needUpdates() override { return true; }

    bool momentCame() override {
        // Dropping the handler on entry keeps at most one subscription, however many times this
        // check runs while the region is still starting.
        _quests->onQuestsChanged.removeAll(this);
        const Ref<RegionPresenter> presenter = SceneObjects::RegionPresenter::instance();
        // The presenter of the previous map may still be the one found here, so its mission id is
        // compared before the tap is allowed.
        if (!_gameModeWatcher->idleMoment() || !presenter || presenter->regionMissionId != _regionMissionId) {
            return false;
        }
        if (isRegionStarting()) {
            // The end of the introduction shows up as a quest change, so that event asks for
            // another try. The binding is weak, so the subscription does not keep the waiter
            // alive.
            _quests->onQuestsChanged += bindWeak(this, [this] { runWhenPossible(); });
            return false;
        }
        return true;
    }

    void onMomentCame() override {
        Dispose();
        SceneObjects::RegionPresenter::instance()->interact(_regionObjectId);
    }

    // For region_1 this looks for the node start_region_1 in the quest quest_region_1. If the
    // quests, the quest or the node are absent, the region counts as not starting and the tap is
    // not held back.
    bool isRegionStarting() const {
        const Ptr<GOPlayerQuests> quests = service<IPlayerState>()->state()->quests;
        const Ptr<GOPlayerQuest> quest = quests ? quests->current.get("quest_" + _regionId) : nullptr;
        const Ptr<GOPlayerQuestNode> node = quest ? quest->nodes.get("start_" + _regionId) : nullptr;
        return node && node->status == QuestNodeStatus::active;
    }

    const std::string _regionId;
    const std::string _regionMissionId;
    const std::string _regionObjectId;
    LazyInjection<IQuestsModel> _quests;
};

void tapWeeklyWhenReady(Ref<GlobalMapScreen> screen) {
    // The global map has no mission of its own, so the screen name stands in its place and matches
    // the regionMissionId that the presenter carries there.
    screen->ifOrOnReadyOnce([] { make<RegionTransporterWaiter>("", ScreenNames::GlobalMapScreen, "weekly")->init(); });
}

} // namespace

RegionTransporter::RegionTransporter(Ptr<ILog> log, Ptr<IGUIManager> gui, Ptr<IPlayerState> playerState,
                                     Ptr<IScreenManager> screenManager, Ptr<IMissionHelper> missionHelper,
                                     Ptr<IMapObjectAggregator> aggregator, Ptr<ISimpleLibrary<RegionTemplate>> regions,
                                     Ptr<ISimpleLibrary<GOMissionTemplate>> missions)
    : _log(log),
      _gui(gui),
      _playerState(playerState),
      _screenManager(screenManager),
      _missionHelper(missionHelper),
      _aggregator(aggregator),
      _regions(regions),
      _missions(missions) {}

void RegionTransporter::goTo(const std::string& regionId, const std::string& regionMissionId,
                             const std::string& objectId) {
    // The waiter is set up before the scene is asked for, and it needs no link to the start of the
    // region, since it checks the presenter by itself. When the wanted scene already shows, the
    // waiter is all that is needed.
    make<RegionTransporterWaiter>(regionId, regionMissionId, objectId)->init();
    const Ptr<ScreenInstanceData> screen = _screenManager->currentScreen();
    if (!screen || screen->logicScene != regionMissionId) {
        service<IGameController>()->startRegion(regionMissionId);
    }
}

// The region ids come from the player's document and the server's ships, so a region that this content does not know
// is a journey with no target rather than a fault of the tap that asked for it.
std::string RegionTransporter::missionOf(const std::string& regionId) const {
    if (const Ptr<RegionTemplate> region = _regions->itemById(regionId)) {
        return region->opensMission();
    }
    // The insert reports true only for an id not yet in the set, so a second request for the same
    // unknown region returns the empty string without another log line.
    if (_missingRegions.insert(regionId).second) {
        _log->LogErrorFormat(LogTag, "The region '{0}' is not in the region catalogue", regionId);
    }
    return {};
}

bool RegionTransporter::transportToBoss(const std::string& bossId, const std::string& region) {
    // Region region_1 gives the mission id sc_region_1. The mission library is checked first, so
    // an unknown region ends in a log line and false, with no waiter left behind.
    const std::string missionId = "sc_" + region;
    if (!_missions->itemById(missionId)) {
        _log->LogErrorFormat(LogTag, "Unknown region '{0}' of boss '{1}'", region, bossId);
        return false;
    }
    goTo(region, missionId, bossId);
    return true;
}

bool RegionTransporter::transportToPvpBuilding(const std::string& buildingType) {
    // The region is read out of the building type: a match of region_12 leads to sc_region_12.
    // Without a match the id is the bare prefix, and the lookup below decides the outcome. The
    // whole building type stays the id of the object to tap.
    const std::optional<RegexMatch> match = Regex(R"(region_\d+)").match(buildingType);
    const std::string region = match ? match->value() : "";
    const std::string missionId = "sc_" + region;
    if (!_missions->itemById(missionId)) {
        _log->LogErrorFormat(LogTag, "Unknown region '{0}' in building '{1}'", missionId, buildingType);
        return false;
    }
    goTo(region, missionId, buildingType);
    return true;
}

bool RegionTransporter::transportToMainEncounter() {
    // Only the last entry of the opened regions is tried. With no opened region the wrapper is
    // null, and the journey ends with false.
    const List<std::string> regions = openedRegions(*_playerState->state());
    const Ptr<MissionWrapper> region =
        regions.empty() ? nullptr : _missionHelper->getMission(missionOf(regions.back()));
    if (!region || !region->mission) {
        return false;
    }
    for (const std::string& episode : region->mission->active_episodes) {
        // An episode without a template is passed over, and the first one that is a main encounter
        // wins.
        if (const auto mission = _missions->itemById(episode); mission && mission->isMainEncounter()) {
            goTo(regions.back(), region->missionTemplate->id, episode);
            return true;
        }
    }
    return false;
}

bool RegionTransporter::transportToExtraEncounter() {
    for (const std::string& region : openedRegions(*_playerState->state())) {
        const std::string missionId = missionOf(region);
        List<std::string> extras;
        for (const Ptr<MissionWrapper>& child : _missionHelper->getActiveChildMissions(missionId)) {
            if (child->missionTemplate->extra_encounter) {
                extras.push_back(child->missionTemplate->id);
            }
        }
        // Sorting makes the choice independent of the order in which the child missions arrive:
        // with b and a both active, a is tapped.
        extras.sort();
        for (const std::string& id : extras) {
            // An active child mission is not enough, as the map object itself must also be in the
            // Active state. Otherwise the next id is tried, then the next opened region.
            const auto encounter = _aggregator->getObject(id, missionId).as<MapObjectEncounter>();
            if (encounter && encounter->state == MapObjectEncounter::State::Active) {
                goTo(region, missionId, id);
                return true;
            }
        }
    }
    return false;
}

/// One in the region that shows, or else in any opened one.
Ptr<PvPShip> RegionTransporter::findShip(const PvPShipsGroup& group) const {
    // A ship qualifies if its region is opened, its user is not among the completed ones, which
    // are keyed by the user id as text, and its region has a known mission. The last test lets the
    // caller use missionOf without checking for an empty result.
    const List<Ptr<PvPShip>> ships = group.active.values().filter([&](const Ptr<PvPShip>& ship) {
        return GOPlayerExtension::regionOpened(_playerState->state()->regions, ship->region_id) &&
               !group.completed.contains(std::to_string(ship->user_id)) && !missionOf(ship->region_id).empty();
    });
    const std::optional<std::string> here = service<IGameModeWatcher>()->environmentRegion();
    const Ptr<PvPShip> near = ships.find([&](const Ptr<PvPShip>& ship) { return ship->region_id == here; });
    // This reads as (near or no ships) ? near : front, so an empty list gives null and front is
    // called only on a list that has ships.
    return near || ships.empty() ? near : ships.front();
}

bool RegionTransporter::transportToPvpShip() {
    const auto& groups = _playerState->state()->pvp_ships;
    if (groups.empty()) {
        return false;
    }
    // An unfinished tutorial ship goes before all others. If its region has no known mission, the
    // search falls through to the ordinary groups.
    if (const auto tutorial = _missionHelper->getActiveMissionWithEpisode(TutorialShipName);
        tutorial && !tutorial->finished) {
        if (const std::string missionId = missionOf(TutorialShipRegionName); !missionId.empty()) {
            goTo(TutorialShipRegionName, missionId, TutorialShipName);
            return true;
        }
    }
    // The groups are walked in key order, so the same state leads to the same group each time. A
    // ship near the player in a later group does not beat one found in an earlier group.
    List<std::string> keys = groups.keys();
    keys.sort();
    for (const std::string& key : keys) {
        if (const Ptr<PvPShip> ship = findShip(*groups.at(key))) {
            goTo(ship->region_id, missionOf(ship->region_id), ship->shipId());
            return true;
        }
    }
    return false;
}

void RegionTransporter::transportToWeekly() {
    // The weekly notices go as soon as the journey is asked for, before the map is known to be
    // ready.
    service<IGUINotificationAggregator>()->removeNotifications(NotificationType::Weekly);
    if (const Ref<GlobalMapScreen> screen = _gui->currentScreen().as<GlobalMapScreen>()) {
        tapWeeklyWhenReady(screen);
    } else {
        _gui->openScreen<GlobalMapScreen>({}, [](Ref<GlobalMapScreen> opened) { tapWeeklyWhenReady(opened); });
    }
}

} // namespace tw
