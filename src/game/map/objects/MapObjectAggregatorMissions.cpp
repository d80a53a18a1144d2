// The objects that a region's missions and their episodes stand for.

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/MapObjectAggregator.h"
#include "game/quest/QuestHelper.h"

namespace tw {
namespace {

using EncounterState = MapObjectEncounter::State;
using EpisodeState = LevelObjectWrapper::State;

/// An end that is this near counts as come, so that an announcement which is a little early still finds it.
constexpr int kPreliminaryEndSlackSeconds = 29;

// Finished is the fallback here: whatever is neither Locked nor Active ends up in it. Waited is
// not produced at all.
MapObjectChest::State chestState(const LevelObjectWrapper& episode) {
    if (episode.state == EpisodeState::Locked) {
        return MapObjectChest::State::Locked;
    }
    return episode.state == EpisodeState::Active ? MapObjectChest::State::Active : MapObjectChest::State::Finished;
}

// Makes one item for each episode of the mission, in the order of the keys, and leaves the state
// to the caller's function. The items get no parentId, unlike the single objects from
// getObjectInstance. The episode wrapper is dereferenced unchecked, so each key of the template
// must have one.
template <class T, class StateOf>
Ptr<MapObject> getPool(const MissionWrapper& mission, StateOf stateOf) {
    const auto pool = make<MapObjectPooled<T>>();
    pool->id = mission.missionTemplate->id;
    for (const std::string& id : mission.missionTemplate->episodes.keys()) {
        const auto item = make<T>();
        item->id = id;
        item->state = stateOf(*MissionWrapperExtension::getEpisodeWrapper(mission, id));
        pool->pooled.push_back(item);
    }
    return pool;
}

// Fills what both kinds of encounter share and leaves the state alone. getMissionInstance takes
// the state from missionState, while getSubmissionInstance works it out from the parent's episode.
Ptr<MapObjectEncounter> encounterOf(const MissionWrapper& mission) {
    const auto encounter = make<MapObjectEncounter>();
    encounter->id = mission.missionTemplate->id;
    encounter->finishedEpisodes = mission.finishedEpisodesCount;
    encounter->episodesCount = mission.episodesCount();
    encounter->isExtraEncounter = mission.missionTemplate->extra_encounter;
    encounter->isHardMode = mission.missionTemplate->hard_mode;
    return encounter;
}

// The first episode that names this one as a successor decides, and with no such episode the
// answer is true. With a chain a, b, c, asking for c gives true just while b is Active; asking for
// a gives true at once.
bool previousEncounterActiveOrNone(const std::string& episodeId, const MissionWrapper& parent) {
    for (const auto& [id, episode] : parent.missionTemplate->episodes) {
        if (GOLevelObjectExtensions::getNextEpisodeKeys(*episode).contains(episodeId)) {
            return MissionWrapperExtension::getEpisodeWrapper(parent, id)->state == EpisodeState::Active;
        }
    }
    return true;
}

} // namespace

List<MapObjectAggregator::Mission>
MapObjectAggregator::getRegionAndSubmissions(const std::string& regionMissionId) const {
    // An empty id is answered here and does not reach the mission helper.
    const Mission region = regionMissionId.empty() ? nullptr : _missionHelper->getMission(regionMissionId);
    if (!region) {
        return {};
    }
    List<Mission> missions{region};
    missions.append(_missionHelper->getAllChildMissions(regionMissionId));
    return missions;
}

// The order of the search matters. The region's mission is looked at first, so an id that is one
// of its episodes and also a child mission of its own is built as an episode, with a parentId and
// the submission rules. Only an id that is no episode of an earlier mission gets to
// getMissionInstance.
Ptr<MapObject> MapObjectAggregator::getObjectOnRegion(const std::string& regionMissionId, const std::string& objectId) {
    for (const Mission& mission : getRegionAndSubmissions(regionMissionId)) {
        if (mission->missionTemplate->id == objectId) {
            // The pool has to be tried first, since getMissionInstance would build a plain
            // encounter from any mission, daily chests included.
            if (const Ptr<MapObject> pool = getPoolInstance(mission)) {
                return pool;
            }
            return getMissionInstance(mission);
        }
        if (mission->missionTemplate->episodes.contains(objectId)) {
            return getObjectInstance(*MissionWrapperExtension::getEpisodeWrapper(*mission, objectId), mission);
        }
    }
    return nullptr;
}

Ptr<MapObject> MapObjectAggregator::getPoolInstance(const Mission& mission) {
    const std::string& id = mission->missionTemplate->id;
    if (id.starts_with(DailyChestPrefix)) {
        return getPool<MapObjectChest>(*mission, chestState);
    }
    if (id.starts_with("daily_ship")) {
        // Asked once for the whole pool and not for each ship, because the call may log and may
        // add or remove a scheduled task.
        const bool ended = hasPreliminarlyEnded(mission, id);
        return getPool<MapObjectShip>(*mission, [&](const LevelObjectWrapper& episode) {
            // An ended pool overrides the state of its ships: even a Locked or finished one, or
            // one with ships_enabled off, reads PreliminaryEnded.
            return ended ? MapObjectShip::State::PreliminaryEnded : shipState(episode);
        });
    }
    return nullptr;
}

// A state is taken from an episode by one function per kind (ships here, chests by `chestState`), so an object of
// an unknown kind cannot reach them and there is no such error to log. No episode stands for a boss: a boss takes its
// state from its clan event.
MapObjectShip::State MapObjectAggregator::shipState(const LevelObjectWrapper& episode) const {
    // With the flag off even a finished ship reads Locked.
    if (episode.state == EpisodeState::Locked || !hasFlag(GlobalFlags::ships_enabled)) {
        return MapObjectShip::State::Locked;
    }
    return episode.state == EpisodeState::Active ? MapObjectShip::State::Active : MapObjectShip::State::Finished;
}

// Chest and ship episodes are built in place here: each is a record of id, parent and state.
Ptr<MapObject> MapObjectAggregator::getObjectInstance(const LevelObjectWrapper& episode, const Mission& parent) const {
    const std::string& type = episode.levelObjectTemplate->type;
    if (type == "submission") {
        return getSubmissionInstance(episode, parent);
    }
    // Stays null for a battle whose id lacks "ship", which is logged, and for any other unhandled
    // type, which is not. Callers must expect null.
    Ptr<MapObject> object;
    if (type == "chest") {
        const auto chest = make<MapObjectChest>();
        chest->state = chestState(episode);
        object = chest;
    } else if (type == "battle" && text::contains(episode.id, "ship")) {
        const auto ship = make<MapObjectShip>();
        ship->state = shipState(episode);
        object = ship;
    } else if (type == "battle") {
        _log->LogErrorFormat(LogTag, "unknown battle type for id '{0}'", episode.id);
    }
    if (object) {
        object->id = episode.id;
        object->parentId = parent->missionTemplate->id;
    }
    return object;
}

Ptr<MapObjectEncounter> MapObjectAggregator::getMissionInstance(const Mission& mission) const {
    const Ptr<MapObjectEncounter> encounter = encounterOf(*mission);
    encounter->state = missionState(*mission);
    // The extra encounter wins if a mission carries both marks: it then gets a reload time and no
    // level requirement.
    if (encounter->isExtraEncounter) {
        encounter->sideEncounterReloadTime =
            QuestHelper::questMissionCooldownTime(mission, encounter->cooldownDuration);
    } else if (encounter->isHardMode) {
        encounter->levelRequirement = RequirementsHelper::level(initialRequirements(*mission));
    }
    return encounter;
}

// Main encounters test `finished` before activity, the others test activity first. A mission that
// is finished and still has 1 active episode is therefore Finished or FinishedInvisible as a main
// encounter, but Active as a side one.
EncounterState MapObjectAggregator::missionState(const MissionWrapper& mission) const {
    const GOMissionTemplate& description = *mission.missionTemplate;
    const bool active = mission.activeEpisodesCount > 0;
    if (description.isMainEncounter()) {
        if (mission.finished) {
            return description.dont_hide_on_finish ? EncounterState::Finished : EncounterState::FinishedInvisible;
        }
        return active ? EncounterState::Active : EncounterState::Locked;
    }
    const bool side = description.extra_encounter;
    // What is neither main nor extra is handled as hard mode from here on, so the flag hides it
    // whatever its progress.
    if (!side && !hasFlag(GlobalFlags::hardmode_visible)) {
        return EncounterState::Invisible;
    }
    if (active) {
        return EncounterState::Active;
    }
    if (mission.finished) {
        // A finished side encounter can come round again and so goes on cooldown, where a finished
        // hard mode stays finished.
        return side ? EncounterState::OnCooldown : EncounterState::Finished;
    }
    // Locked is still shown on the map, Invisible is not. A side encounter shows up while the
    // required episode is being played, a hard mode after the required mission is finished.
    const bool inReach = side ? requiredMissionActiveOrNone(mission) : requiredMissionFinishedOrNone(mission);
    return inReach ? EncounterState::Locked : EncounterState::Invisible;
}

Ptr<MapObjectEncounter> MapObjectAggregator::getSubmissionInstance(const LevelObjectWrapper& episode,
                                                                   const Mission& parent) const {
    // For an episode of type "submission" the id doubles as the id of a mission.
    const Mission mission = _missionHelper->getMission(episode.id);
    if (!mission) {
        _log->LogErrorFormat(LogTag, "Can't find mission with id {0}", episode.id);
        return nullptr;
    }
    const Ptr<MapObjectEncounter> encounter = encounterOf(*mission);
    encounter->parentId = parent->missionTemplate->id;
    encounter->specialIconName = getSpecialEncounterIcon(episode.id, *parent);
    if (mission->finished) {
        // Once the hard mode shows, finished encounters make room for it.
        const bool stays = mission->missionTemplate->dont_hide_on_finish || !hasFlag(GlobalFlags::hardmode_visible);
        encounter->state = stays ? EncounterState::Finished : EncounterState::FinishedInvisible;
    } else if (episode.state == EpisodeState::Active) {
        // Active comes from the parent's episode, not from the mission's own episodes as in
        // missionState. If neither this branch nor the next applies, the state stays as the
        // encounter was made with.
        encounter->state = EncounterState::Active;
    } else if (previousEncounterActiveOrNone(episode.id, *parent)) {
        encounter->state = EncounterState::Locked;
    }
    return encounter;
}

// A mission whose initial quest is not in the library has no requirements, so callers get an empty
// list and need no check of their own.
List<Ptr<Requirement>> MapObjectAggregator::initialRequirements(const MissionWrapper& mission) const {
    const std::string& questId = mission.missionTemplate->initial_quest;
    return _quests->containQuest(questId) ? _quests->getQuest(questId)->reqs : List<Ptr<Requirement>>();
}

bool MapObjectAggregator::requiredMissionActiveOrNone(const MissionWrapper& mission) const {
    const std::string required = RequirementsHelper::episodeComplete(initialRequirements(mission));
    if (required.empty()) {
        return true;
    }
    // The requirement reads as mission, dot, episode. For "m1.e2" the mission m1 must exist and
    // have e2 among its active episodes. Text without a dot gives one part and the answer false.
    const List<std::string> parts = text::split(required, '.');
    const Mission holder = _missionHelper->getMission(parts.front());
    return parts.count() > 1 && holder && holder->mission && holder->mission->active_episodes.contains(parts[1]);
}

bool MapObjectAggregator::requiredMissionFinishedOrNone(const MissionWrapper& mission) const {
    const List<std::string> parts = text::split(RequirementsHelper::episodeComplete(initialRequirements(mission)), '.');
    // Here the part after the dot is looked up as a mission: for "m1.e2" it is e2 that has to be
    // finished, and m1 is not consulted.
    const Mission required = parts.count() > 1 ? _missionHelper->getMission(parts[1]) : nullptr;
    return required && required->finished;
}

std::string MapObjectAggregator::getSpecialEncounterIcon(const std::string& episodeId,
                                                         const MissionWrapper& parent) const {
    // Only the parent's last episode can have a special icon. Positions count from zero, so with 5
    // episodes the one at index 4 passes.
    if (parent.missionTemplate->episodes.indexOf(episodeId) != parent.episodesCount() - 1) {
        return {};
    }
    // The parent must be the root mission of a region, whose completing quest then supplies the
    // picture.
    const Ptr<RegionTemplate> region = _regions->find(
        [root = parent.missionTemplate->id](const Ptr<RegionTemplate>& it) { return it->root_mission == root; });
    if (!region || !_quests->containQuest(region->complete_quest)) {
        return {};
    }
    return _quests->getQuest(region->complete_quest)->picture;
}

bool MapObjectAggregator::hasPreliminarlyEnded(const Mission& mission, const std::string& objectId) {
    int remaining = 0;
    if (!QuestHelper::hasPreliminaryEnd(mission, remaining)) {
        return false;
    }
    // Held in 64 bits for the sake of the multiplication below: 3,000,000 seconds make
    // 3,000,000,000 milliseconds, more than a 32-bit int can hold.
    const std::int64_t secondsLeft = remaining - QuestHelper::MissionPreliminaryEndTime;
    // With 100 seconds left the answer is false and a task is set for 100,000 ms. If it fires with
    // 2 seconds to go, the lookup that follows still lands here and gets true.
    if (secondsLeft <= kPreliminaryEndSlackSeconds) {
        // A lookup inside the slack already reports the end, so a task still waiting is dropped
        // together with its entry.
        _scheduler->remove(_preliminaryEndings.get(objectId));
        _preliminaryEndings.erase(objectId);
        _log->LogFormat(LogTag, "preliminary end for '{0}' happened", objectId);
        return true;
    }
    // Lookups repeat, and without this test each would add another task for the same end.
    if (!_preliminaryEndings.contains(objectId)) {
        // The id is captured by value because the task runs long after the caller's string may be
        // gone.
        const auto announceEnd = bindWeak(this, [this, objectId] { announce(objectId); });
        _preliminaryEndings.set(objectId, _scheduler->schedule(secondsLeft * 1000, announceEnd));
        _log->LogFormat(LogTag, "created preliminary end for '{0}' in '{1}'", objectId, secondsLeft);
    }
    return false;
}

} // namespace tw
