/*
 * Tells what a name in the scene stands for and in which state, and announces the names whose
 * state may have changed. `getObject` tries one kind after another, and the first builder that
 * returns a record ends the search. In the other direction, the constructor subscribes to changes
 * of the player's state, the bus, the clan events and removed ships, and the handlers reduce what
 * they get to names for `announce`. Only a name goes out, so a listener has to call `getObject`
 * for the new state.
 */
#include "game/map/objects/MapObjectAggregator.h"

#include "base/Text.h"
#include "game/clan/events/ClanEventTemplate.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/clan/GOClan.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/PvPShipWrapper.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/quest/WeeklyQuestHelper.h"

namespace tw {
namespace {

MapObjectBoss::State bossState(ClanEventWrapper::ClanEventState state) {
    switch (state) {
    case ClanEventWrapper::ClanEventState::available:
        return MapObjectBoss::State::Available;
    case ClanEventWrapper::ClanEventState::activated:
        return MapObjectBoss::State::Active;
    case ClanEventWrapper::ClanEventState::finished:
        return MapObjectBoss::State::Finished;
    case ClanEventWrapper::ClanEventState::cooldown:
        return MapObjectBoss::State::Cooldown;
    // Any other state of the event shows no boss.
    default:
        return MapObjectBoss::State::NotExisting;
    }
}

bool isEmptyTable(const Json& value) {
    // A missing value is no object and so does not count as an empty table; `shipsChanged` relies
    // on the difference.
    return value.isObject() && value.empty();
}

} // namespace

MapObjectAggregator::MapObjectAggregator(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler,
                                         Ptr<IPlayerState> playerState, Ptr<IQuestLibrary> quests,
                                         Ptr<IMissionHelper> missionHelper,
                                         Ptr<ISimpleLibrary<PvPBuildingTemplate>> buildings,
                                         Ptr<ISimpleLibrary<GOMissionTemplate>> missions,
                                         Ptr<ISimpleLibrary<RegionTemplate>> regions, Ptr<IChestsController> chests,
                                         Ptr<IGameModel> gameModel, Ptr<IEventDispatcher> bus)
    : ServerModel(log, server),
      _scheduler(scheduler),
      _playerState(playerState),
      _quests(quests),
      _missionHelper(missionHelper),
      _buildings(buildings),
      _missions(missions),
      _regions(regions),
      _chests(chests),
      _gameModel(gameModel),
      _bus(bus) {
    // The four changes are nested differently, hence a handler for each: sites and regions are
    // keyed by id at the top, missions lie one level down under their section, and ships come in
    // groups.
    stateChangeTrack(PvPBuildingsPath, bindWeak(this, &MapObjectAggregator::buildingsChanged));
    stateChangeTrack(RegionsPath, bindWeak(this, &MapObjectAggregator::regionsChanged));
    stateChangeTrack(MissionsPath, bindWeak(this, &MapObjectAggregator::missionsChanged));
    stateChangeTrack(PvPShipsPath, bindWeak(this, &MapObjectAggregator::shipsChanged));
    _bus->addEventListener(GlobalEventsName::SceneObjectUpdate,
                           bindWeak(this, &MapObjectAggregator::sceneObjectUpdate));
    _clanEvents->onClanEventsUpdate += bindWeak(this, &MapObjectAggregator::bossUpdated);
    // The removed ship's name needs no handler of its own and goes straight out.
    _gameModel->onPvPShipRemove += bindWeak(this, &MapObjectAggregator::announce);
}

void MapObjectAggregator::Dispose() {
    _bus->removeEventListener(GlobalEventsName::SceneObjectUpdate,
                              bindWeak(this, &MapObjectAggregator::sceneObjectUpdate));
    _clanEvents->onClanEventsUpdate.removeAll(this);
    _gameModel->onPvPShipRemove.removeAll(this);
    // Tasks still waiting are taken out of the scheduler. The table is emptied first, so a second
    // call has none to remove.
    for (const auto& [id, task] : std::exchange(_preliminaryEndings, {})) {
        _scheduler->remove(task);
    }
    // The base goes last, after this class has dropped its own listeners.
    ServerModel::Dispose();
}

// The region mission id is handed on to the pools rather than kept: they are built only here, from this call's.
Ptr<MapObject> MapObjectAggregator::getObject(const std::string& objectName, const std::string& regionMissionId) {
    _log->LogFormat(LogLevels::Debug, LogTag, "getObject('{0}', '{1}');", objectName, regionMissionId);
    if (objectName.empty()) {
        return nullptr;
    }
    if (const auto building = getPvpBuilding(objectName)) {
        return building;
    }
    // This takes every name that begins with "pvp_ship", so the builders after it are never asked
    // about one.
    if (const auto ship = getPvPShip(objectName)) {
        return ship;
    }
    // Likewise, a name that begins with "weekly" ends here, even in a week without a current
    // faction.
    if (const auto weekly = getWeekly(objectName)) {
        return weekly;
    }
    if (const auto region = getRegion(objectName)) {
        return region;
    }
    if (const auto boss = getBoss(objectName)) {
        return boss;
    }
    if (const auto pool = getPvPShipPool(objectName, regionMissionId)) {
        return pool;
    }
    // What no builder above has claimed is looked for among the region's own objects.
    return getObjectOnRegion(regionMissionId, objectName);
}

// A later site names the place it takes over as its `inheritor`. If site B has `inheritor` A and
// the player's state holds a building for B, asking for A gives `id` B and `sceneObjectId` A. If
// there is no building for B, A itself is looked up and both ids are A.
Ptr<MapObjectPvPBuilding> MapObjectAggregator::getPvpBuilding(const std::string& pvpBuildingId) const {
    if (pvpBuildingId.empty()) {
        return nullptr;
    }
    std::string id;
    _buildings->find([pvpBuildingId](const Ptr<PvPBuildingTemplate>& it) { return it->inheritor == pvpBuildingId; },
                     &id);
    // `id` is still empty when no site names this place.
    auto site = id.empty() ? nullptr : PvPBuildingUtility::getPvPBuilding(_playerState, _buildings, id);
    if (!site || !site->building) {
        id = pvpBuildingId;
        site = PvPBuildingUtility::getPvPBuilding(_playerState, _buildings, id);
    }
    if (!site) {
        return nullptr;
    }
    const auto object = make<MapObjectPvPBuilding>();
    object->id = id;
    object->sceneObjectId = pvpBuildingId;
    object->hasReward = site->hasReward();
    // A site without a building keeps the default state, Locked.
    if (site->building) {
        using State = MapObjectPvPBuilding::State;
        object->state = site->userIsOwner() ? State::UserIsOwner : State::Active;
    }
    return object;
}

Ptr<MapObjectPvPShip> MapObjectAggregator::getPvPShip(const std::string& shipId) const {
    if (!shipId.starts_with("pvp_ship")) {
        return nullptr;
    }
    const auto ship = make<MapObjectPvPShip>();
    ship->id = shipId;
    ship->shipData = PvPShipWrapper::getPvPShip(shipId);
    // Every state other than Active is shown as Finished.
    const bool active = ship->shipData->state == PvPShipWrapper::State::Active;
    ship->state = active ? MapObjectShip::State::Active : MapObjectShip::State::Finished;
    // Without a template the ship keeps an empty `parentId`.
    if (ship->shipData->template_) {
        ship->parentId = ship->shipData->template_->ident;
    }
    return ship;
}

Ptr<MapObjectWeekly> MapObjectAggregator::getWeekly(const std::string& weeklyId) {
    if (!weeklyId.starts_with("weekly")) {
        return nullptr;
    }
    const auto weekly = make<MapObjectWeekly>();
    const auto factions = WeeklyQuestHelper::getOrderedWeeklyFactions();
    bool finished = false;
    const auto faction = WeeklyQuestHelper::getCurrentWeeklyFaction(factions, finished);
    // With no faction for today the record goes back with an empty id and the state Locked. It is
    // not null, so `getObject` still stops at it.
    if (!faction) {
        return weekly;
    }
    // Both tests are needed: the id must be that of a weekly day and must contain the faction's
    // name. The name is captured by value, so the predicate owns its text.
    const Mission mission = _missionHelper->getMission([name = enumName(*faction)](const std::string& id) {
        return WeeklyQuestHelper::isWeeklyDay(id) && text::contains(id, name);
    });
    // A preliminary end outranks `finished`.
    if (mission && hasPreliminarlyEnded(mission, weeklyId)) {
        weekly->state = MapObjectWeekly::State::PreliminaryEnded;
    } else {
        weekly->state = finished ? MapObjectWeekly::State::Finished : MapObjectWeekly::State::Active;
    }
    weekly->id = weeklyId;
    // The faction's place in the ordered list picks the weekday: the third faction, at index 2,
    // gets the name at index 2.
    weekly->currentDay = LocPath::DaysShort()[factions.indexOf(*faction)];
    return weekly;
}

Ptr<MapObjectBoss> MapObjectAggregator::getBoss(const std::string& bossId) {
    const auto event = make<ClanEventWrapper>(bossId);
    // Any name may arrive here, and one without an event template is simply no boss.
    if (!event->eventTemplate) {
        return nullptr;
    }
    // A lookup with a lasting effect: `bossUpdated` announces this name, and a later lookup of
    // another boss replaces it.
    _regionalBossName = event->ident;
    const auto boss = make<MapObjectBoss>();
    boss->id = bossId;
    boss->eventId = bossId;
    boss->state = bossState(event->state());
    // Without event data both durations stay 0 and `loose` stays false.
    if (event->eventData) {
        // A value of 40 against a stage goal of 100 is loose; at 100 it no longer is.
        boss->loose = event->eventData->value < event->getStageGoal();
        boss->cooldownDuration = event->getDuration();
        boss->remainCooldownDuration = event->getRemainDuration();
    }
    return boss;
}

Ptr<MapObject> MapObjectAggregator::getPvPShipPool(const std::string& poolId,
                                                   const std::string& regionMissionId) const {
    if (!poolId.starts_with(PvPShipPoolName)) {
        return nullptr;
    }
    const auto pool = make<MapObjectPooled<MapObjectPvPShip>>();
    pool->id = poolId;
    pool->parentId = regionMissionId;
    const Ptr<GOPlayer> player = _playerState->state();
    // A player with no groups at all gets one disabled placeholder for each entry of the
    // catalogue. Groups that exist but have no active ship add none, so the pool can be empty.
    if (player->pvp_ships.empty()) {
        const auto catalogue = _gameModel->pvpShipsLibrary();
        for (const std::string& key : catalogue->keys()) {
            const auto placeholder = make<MapObjectPvPShip>();
            // A placeholder carries the ship's type as its id, not the id of a real ship.
            placeholder->id = catalogue->itemById(key)->ship_type;
            placeholder->shipData = make<PvPShipWrapper>();
            placeholder->shipData->state = PvPShipWrapper::State::Disabled;
            pool->pooled.push_back(placeholder);
        }
    }
    for (const auto& [key, group] : player->pvp_ships) {
        for (const auto& [user, ship] : group->active) {
            // A region's mission is named "sc_" and the region id. The whole name is matched: a ship of region_1 is
            // no part of region_10's pool, which a test for the id within the name would let in.
            // A ship's id is of no other kind, so it goes to the ship builder directly.
            if (regionMissionId == "sc_" + ship->region_id) {
                pool->pooled.push_back(getPvPShip(ship->shipId()));
            }
        }
    }
    // Returned even when empty, so the name of a pool is always answered with a pool.
    return pool;
}

bool MapObjectAggregator::hasFlag(GlobalFlags flag) const {
    return GOPlayerExtension::getGlobalFlag(_playerState->state(), flag);
}

void MapObjectAggregator::announce(const std::string& name) {
    // Some callers pass the raw key of a change and others a plain name, so `getFieldName` has to
    // leave a plain name as it is.
    onObjectUpdated(std::string(MergeObject::getFieldName(name)));
}

std::string MapObjectAggregator::getRegionByBuildingId(const std::string& buildingId) const {
    std::string regionId;
    _regions->find(
        [buildingId](const Ptr<RegionTemplate>& region) {
            // A region has two places for sites, and either will do. The result stays empty when
            // no region has the building.
            return region->pvp_building1 == buildingId || region->pvp_building2 == buildingId;
        },
        &regionId);
    return regionId;
}

void MapObjectAggregator::buildingsChanged(const std::string&, const Json& change) {
    _log->Log(LogTag, "PvPBuilding state has changed");
    for (const std::string& key : change.keys()) {
        const std::string id(MergeObject::getFieldName(key));
        const Ptr<PvPBuildingTemplate> site = _buildings->itemById(id);
        // The scene knows a site by the place it stands on, so a site that has taken over
        // another's place is announced under that place. `getPvpBuilding` finds the way back from
        // the place to the site.
        const std::string name = site && !site->inheritor.empty() ? site->inheritor : id;
        announce(name);
        // The region's record carries its sites, so it is announced as well. The search uses the
        // place's name, not the id of the site that took it.
        if (const std::string region = getRegionByBuildingId(name); !region.empty()) {
            announce(region);
        }
    }
}

void MapObjectAggregator::regionsChanged(const std::string&, const Json& change) {
    _log->Log(LogTag, "Changes in regions");
    for (const std::string& key : change.keys()) {
        announce(key);
    }
}

void MapObjectAggregator::missionsChanged(const std::string&, const Json& change) {
    List<std::string> names;
    // The outer level is the section, such as the active or the finished missions, and the mission
    // keys lie below it.
    for (const auto& [section, missions] : change.members()) {
        for (const auto& [key, diff] : missions.members()) {
            std::string name(MergeObject::getFieldName(key));
            // The name is lowered before the test, so `FakeShipName` matches only if it is in
            // lower case itself.
            if (text::contains(text::toLower(name), FakeShipName)) {
                const Mission ship = _missionHelper->getActiveMission(name);
                if (ship && ship->mission && !ship->mission->active_episodes.empty()) {
                    // Such a mission is announced by its first active episode instead. If it is
                    // not active, or has no active episode, it keeps its own name.
                    name = ship->mission->active_episodes.front();
                }
            }
            // A mission that moves from one section to another appears in both and is announced
            // once.
            if (!names.contains(name)) {
                names.push_back(name);
            }
        }
    }
    _log->Log(LogTag, "Changes in missions: " + text::join(names, ", "));
    // The announcements start only after the whole change has been read, so each name goes out
    // once.
    for (const std::string& name : names) {
        announce(name);
    }
}

void MapObjectAggregator::shipsChanged(const std::string&, const Json& change) {
    for (const auto& [key, group] : change.members()) {
        // Both tables must be present and empty for the group to be skipped. A change that holds
        // only "active" is not emptied, since the missing "completed" is no table.
        const bool emptied = group.isObject() && isEmptyTable(group["completed"]) && isEmptyTable(group["active"]);
        // The group must also still stand in the player's state; the key is reduced to its plain
        // name for the lookup.
        if (!emptied && _playerState->state()->pvp_ships.contains(MergeObject::getFieldName(key))) {
            _log->LogFormat(LogTag, "Group {0} founded", key);
            // The pool's name goes out, not the group's, and once for each group that passes.
            announce(PvPShipPoolName);
        }
    }
}

void MapObjectAggregator::sceneObjectUpdate(const Payload& name) {
    // A payload that holds no text reads as empty and is dropped.
    if (const std::string id = name.valueOr<std::string>({}); !id.empty()) {
        announce(id);
    }
}

void MapObjectAggregator::bossUpdated() {
    // Empty until `getBoss` has found an event, so updates before the first such lookup are not
    // announced.
    if (!_regionalBossName.empty()) {
        announce(_regionalBossName);
    }
}

} // namespace tw
