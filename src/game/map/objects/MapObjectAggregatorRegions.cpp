// The summary of a region, for the global map.

#include "game/core/log/ILog.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/map/chests/IChestsController.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/MapObjectAggregator.h"
#include "game/quest/QuestHelper.h"
#include "game/quest/kinds/ServerKinds.h"

namespace tw {
namespace {

using RegionState = MapObjectRegion::State;

// Checked in order of weight, so unfinished main quests hide all the rest. With 3 of 3 main and 1
// of 2 hard mode encounters done the state is HasHardMode, even if side encounters are active.
// Reads the tallies, so they must be complete.
RegionState openedState(const MapObjectRegion& region) {
    if (region.mainQuestsCompleted < region.mainQuestsCount) {
        return RegionState::HasMainQuest;
    }
    if (region.hardModeCompleted < region.hardModeCount) {
        return RegionState::HasHardMode;
    }
    return region.sideEncountersCount > 0 ? RegionState::HasSideQuest : RegionState::Finished;
}

// A null encounter counts as not finished. The callers rely on this, since a lookup that finds
// nothing, or an object of another kind, arrives here as null.
bool isFinished(const Ptr<MapObjectEncounter>& encounter) {
    return encounter && MapObjectEncounterStateExtention::isFinished(encounter->state);
}

bool isActive(const Ptr<MapObjectEncounter>& encounter) {
    return encounter && encounter->state == MapObjectEncounter::State::Active;
}

} // namespace

Ptr<MapObjectRegion> MapObjectAggregator::getRegion(const std::string& regionId) {
    const Ptr<RegionTemplate> description = _regions->itemById(regionId);
    if (!description) {
        return nullptr;
    }
    // Only an opened region is counted; a closed one leaves here with its tallies untouched.
    if (!GOPlayerExtension::regionOpened(_playerState->state()->regions, regionId)) {
        return getClosedRegion(regionId, description->opensMission());
    }
    const List<Mission> missions = getRegionAndSubmissions(description->opensMission());
    if (missions.empty()) {
        _log->LogErrorFormat(LogTag, "Can't find mission for region '{0}'", regionId);
        return nullptr;
    }
    const auto region = make<MapObjectRegion>();
    // The id is that of the mission, not of the region. It has to be set before the counting,
    // because countEncounters searches by it and countChests passes it on, while countShips
    // compares regionId.
    region->id = description->opensMission();
    region->regionId = regionId;
    region->buildingData1 = getPvpBuilding(description->pvp_building1);
    region->buildingData2 = getPvpBuilding(description->pvp_building2);
    countEncounters(*region, missions);
    countChests(*region, missions);
    countShips(*region);
    // Must come after the three counts, as it is worked out from them.
    region->state = openedState(*region);
    return region;
}

void MapObjectAggregator::countEncounters(MapObjectRegion& region, const List<Mission>& missions) {
    const auto encounterOf = [&](const std::string& id) {
        return getObjectOnRegion(region.id, id).as<MapObjectEncounter>();
    };
    // Main encounters are the episodes of the region's own mission that are also main missions in
    // the catalogue. Their states follow the submission rules, because getObjectOnRegion meets
    // them as episodes. One that cannot be built still adds to the total, but not to the completed
    // ones.
    for (const std::string& id : missions.front()->missionTemplate->episodes.keys()) {
        if (const auto mission = _missions->itemById(id); mission && mission->isMainEncounter()) {
            ++region.mainQuestsCount;
            region.mainQuestsCompleted += isFinished(encounterOf(id));
        }
    }
    // The tutorial counts as a finished encounter of the first region.
    if (region.regionId == "region_1") {
        // Both tallies grow by one, so the state of the region is not affected: 2 of 4 becomes 3
        // of 5, and 4 of 4 becomes 5 of 5.
        ++region.mainQuestsCount;
        ++region.mainQuestsCompleted;
    }
    for (const Mission& mission : missions) {
        const GOMissionTemplate& description = *mission->missionTemplate;
        if (description.hard_mode) {
            const auto encounter = encounterOf(description.id);
            // A hard mode that is still locked or invisible is left out of the total, so it does
            // not keep the region from being Finished.
            region.hardModeCount += isActive(encounter) || isFinished(encounter);
            region.hardModeCompleted += isFinished(encounter);
        } else if (description.extra_encounter) {
            // Each extra encounter is listed by id whatever its state, while the count takes only
            // the active ones.
            region.extras.push_back(description.id);
            region.sideEncountersCount += isActive(encounterOf(description.id));
        }
    }
}

void MapObjectAggregator::countChests(MapObjectRegion& region, const List<Mission>& missions) {
    const Mission mission =
        missions.find([](const Mission& it) { return it->missionTemplate->id.starts_with(DailyChestPrefix); });
    if (!mission) {
        return;
    }
    const auto pool = getPoolInstance(mission).as<MapObjectPooled<MapObjectChest>>();
    // This must run before the chests are counted below. chestState does not yield Waited, so that
    // state can only come from what the controller does to the pool.
    region.chestsCount = _chests->updateChestsData(pool, region.id, mission) ? mission->episodesCount() : 0;
    region.chestsCompleted = pool->pooled.countIf([](const Ptr<MapObjectChest>& chest) {
        return chest->state == MapObjectChest::State::Finished || chest->state == MapObjectChest::State::Waited;
    });
}

// A ship may stand in both lists of a group, and then counts once, as completed. With 3 active
// ships in the region, one of them also completed, and 2 completed in all, the total is 2 + 2 = 4
// with 2 completed.
void MapObjectAggregator::countShips(MapObjectRegion& region) const {
    for (const auto& [key, group] : _playerState->state()->pvp_ships) {
        for (const auto& [user, ship] : group->active) {
            // The completed list is keyed by the user id as text, hence the conversion.
            const bool fought = group->completed.contains(std::to_string(ship->user_id));
            region.shipsCount += ship->region_id == region.regionId && !fought;
        }
        for (const auto& [user, ship] : group->completed) {
            if (ship->region_id == region.regionId) {
                ++region.shipsCount;
                ++region.shipsCompleted;
            }
        }
    }
}

Ptr<MapObjectRegion> MapObjectAggregator::getClosedRegion(const std::string& regionId,
                                                          const std::string& missionId) const {
    const auto region = make<MapObjectRegion>();
    const std::string opener = findOpeningRegion(regionId);
    // Only the next region in line is shown as Locked. If "region_3" is opened by a quest of
    // "region_2", it gets its ids once "region_2" is open; before that the object stays blank. A
    // region with no known opener is shown too.
    if (opener.empty() || GOPlayerExtension::regionOpened(_playerState->state()->regions, opener)) {
        region->state = RegionState::Locked;
        region->id = missionId;
        region->regionId = regionId;
    }
    return region;
}

std::string MapObjectAggregator::findOpeningRegion(const std::string& regionId) const {
    List<Ptr<QuestTemplate>> openers;
    // The flag is named after the region: "region_2" gives "open_region_2". If no such flag exists
    // the list stays empty, and the error below is logged.
    if (const auto flag = enumFromName<GlobalFlags>("open_" + regionId, true)) {
        const auto changesFlag = [name = enumName(*flag)](const FlagChangeActionData& it) { return it.id == name; };
        openers = _quests->getQuests([&](const Ptr<QuestTemplate>& quest) {
            // A quest without a region cannot answer the question, and "open_all_regions" is
            // passed over by id even if it changes this flag.
            return quest->id != "open_all_regions" && !quest->region.empty() &&
                   QuestHelper::findAction<FlagChangeActionData>(quest, changesFlag);
        });
    }
    if (openers.empty()) {
        _log->LogErrorFormat(LogTag, "failed to find opening quest for '{0}'", regionId);
        return {};
    }
    // If the quests disagree, the first one's region is still returned and the log has the only
    // trace of it.
    const std::string region = openers.front()->region;
    if (openers.any([&](const Ptr<QuestTemplate>& quest) { return quest->region != region; })) {
        _log->LogErrorFormat(LogTag, "different opening regions in quests for '{0}'", regionId);
    }
    return region;
}

} // namespace tw
