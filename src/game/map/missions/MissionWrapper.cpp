/*
 * Works out the state, the level and the order of a mission's episodes from its template and the
 * player's record of it. `getNextEncounterEpisode` leads the rest: it compares the levels of the
 * initial episodes, then walks along their followers for one that lags behind. The functions read
 * `missionTemplate` without a test, so a wrapper must have one.
 */
#include "game/map/missions/MissionWrapper.h"

namespace tw::MissionWrapperExtension {
namespace {

/// Mission files may leave an episode's id out, so it is filled in from the key.
Ptr<GOLevelObject> findEpisode(const MissionWrapper& wrapper, const std::string& id) {
    const Ptr<GOLevelObject> episode = wrapper.missionTemplate->episodes.get(id);
    if (episode) {
        // This writes into the template's own episode. The walk below relies on it, since it asks
        // for levels by `episode->id`.
        episode->id = id;
    }
    return episode;
}

// Active wins over finished. Without an active record the mission's own flag decides for all of
// its episodes alike: Finished if it is set, Locked if not.
LevelObjectWrapper::State stateOf(const MissionWrapper& wrapper, const std::string& episodeId) {
    const Ptr<GOMission>& mission = wrapper.mission;
    if (mission && mission->active_episodes.contains(episodeId)) {
        return LevelObjectWrapper::State::Active;
    }
    const bool finished = mission ? mission->finished_episodes.contains(episodeId) : wrapper.finished;
    return finished ? LevelObjectWrapper::State::Finished : LevelObjectWrapper::State::Locked;
}

} // namespace

Ptr<LevelObjectWrapper> getEpisodeWrapper(const MissionWrapper& wrapper, const std::string& episodeId) {
    const Ptr<GOLevelObject> episode = findEpisode(wrapper, episodeId);
    if (!episode) {
        return nullptr;
    }
    const auto result = make<LevelObjectWrapper>();
    result->id = episodeId;
    result->state = stateOf(wrapper, episodeId);
    result->levelObjectTemplate = episode;
    // Null while the mission is not active, so only the template's side can be counted on.
    result->levelObject = wrapper.mission ? wrapper.mission->episodes.get(episodeId) : nullptr;
    return result;
}

List<Ptr<GOLevelObject>> getInitialEpisodes(const MissionWrapper& wrapper) {
    List<Ptr<GOLevelObject>> episodes;
    for (const std::string& id : wrapper.missionTemplate->initial_episodes) {
        episodes.push_back(findEpisode(wrapper, id));
        if (!episodes.back()) {
            return {};
        }
    }
    return episodes;
}

int getEpisodeLevel(const MissionWrapper& wrapper, const std::string& episodeId) {
    // The record keeps its encounter levels in a plain map, so a missing table reads as an empty one. A finished
    // episode is at the top level whether or not the server sends levels with it, so it is looked at first.
    if (!wrapper.mission) {
        // Without an active record every episode is at level 0.
        return 0;
    }
    if (wrapper.mission->finished_episodes.contains(episodeId)) {
        return wrapper.missionTemplate->max_level;
    }
    const Ptr<EncounterExtra> encounter = wrapper.mission->encounter.get(episodeId);
    // An episode with no encounter entry counts as level 0.
    return encounter ? encounter->l : 0;
}

Ptr<GOLevelObject> episodeWithLevelLessThan(const MissionWrapper& wrapper, const Ptr<GOLevelObject>& episode,
                                            int level) {
    // The comparison is strict: an episode exactly at `level` is passed over and its followers are
    // tried.
    if (getEpisodeLevel(wrapper, episode->id) < level) {
        return episode;
    }
    // Each follower is searched to its end before the next one. Visited episodes are not
    // remembered, so the links between episodes must not form a loop.
    for (const std::string& id : GOLevelObjectExtensions::getNextEpisodeKeys(*episode)) {
        const Ptr<GOLevelObject> next = findEpisode(wrapper, id);
        if (!next) {
            return nullptr;
        }
        if (const Ptr<GOLevelObject> found = episodeWithLevelLessThan(wrapper, next, level)) {
            return found;
        }
    }
    return nullptr;
}

// Levels are raised in rounds. With one initial episode a at level 2 and its follower b at level
// 1, the lowest initial level is 2 and b is next. Once b reaches 2 as well, nothing lags and a
// opens the next round, until it stands at `max_level` and the result is null.
Ptr<LevelObjectWrapper> getNextEncounterEpisode(const MissionWrapper& wrapper) {
    const List<Ptr<GOLevelObject>> initial = getInitialEpisodes(wrapper);
    if (initial.empty()) {
        return nullptr;
    }
    const int firstLevel = getEpisodeLevel(wrapper, initial.front()->id);
    int lowest = firstLevel;
    for (const Ptr<GOLevelObject>& episode : initial) {
        lowest = std::min(lowest, getEpisodeLevel(wrapper, episode->id));
    }
    for (const Ptr<GOLevelObject>& episode : initial) {
        // No initial episode lies below `lowest`, so only followers can be found here.
        if (const Ptr<GOLevelObject> behind = episodeWithLevelLessThan(wrapper, episode, lowest)) {
            return getEpisodeWrapper(wrapper, behind->id);
        }
    }
    return firstLevel < wrapper.missionTemplate->max_level ? getEpisodeWrapper(wrapper, initial.front()->id) : nullptr;
}

} // namespace tw::MissionWrapperExtension
