/*
 * Joins the catalogue's templates with the player's missions. The other lookups come down to
 * `getMission` by id, which reads the player's state anew on each call, so a wrapper shows the
 * state at the time of the question. The two child lists differ only in the ids they start from,
 * the catalogue's or the active missions', and share one filter on the names.
 */
#include "game/map/missions/MissionHelper.h"

#include "game/data/model/IPlayerState.h"

namespace tw {

MissionHelper::MissionHelper(Ptr<IPlayerState> playerState, Ptr<ISimpleLibrary<GOMissionTemplate>> missionLibrary)
    : _playerState(playerState), _missionLibrary(missionLibrary) {}

std::string MissionHelper::regionNameFromMissionName(const std::string& missionName) {
    const std::size_t at = missionName.find('@');
    // Without the test, `npos + 1` would wrap to 0 and the whole name would come back, making a
    // top-level mission its own parent.
    return at == std::string::npos ? "" : missionName.substr(at + 1);
}

Ptr<MissionWrapper> MissionHelper::getMission(const std::string& missionId) const {
    const Ptr<GOMissionTemplate> missionTemplate = missionId.empty() ? nullptr : _missionLibrary->itemById(missionId);
    if (!missionTemplate) {
        return nullptr;
    }
    const auto wrapper = make<MissionWrapper>();
    wrapper->missionTemplate = missionTemplate;
    // A player without mission records still gets the template, with both counts at 0 and
    // `finished` false.
    const Ptr<GOPlayerMissions> missions = _playerState->state()->missions;
    if (!missions) {
        return wrapper;
    }
    // The active table is asked first, so a mission that stood in both tables would be judged by
    // its episodes.
    wrapper->mission = missions->active.get(missionId);
    if (wrapper->mission) {
        wrapper->activeEpisodesCount = wrapper->mission->active_episodes.count();
        wrapper->finishedEpisodesCount = wrapper->mission->finished_episodes.count();
        // Only the counts are compared: 3 finished of 3 in the template is finished, 2 of 3 is
        // not.
        wrapper->finished = wrapper->finishedEpisodesCount == wrapper->episodesCount();
    } else if (missions->finished.contains(missionId)) {
        // No episodes are read for a mission in the finished table. The template's count stands in
        // for them, and `activeEpisodesCount` stays 0.
        wrapper->finished = true;
        wrapper->finishedEpisodesCount = wrapper->episodesCount();
    }
    return wrapper;
}

Ptr<MissionWrapper> MissionHelper::getMission(const Delegate<bool(const std::string&)>& predicate) const {
    return getMission(_missionLibrary->keys().find(predicate));
}

Ptr<MissionWrapper> MissionHelper::getActiveMission(const std::string& missionId) const {
    const Ptr<MissionWrapper> wrapper = getMission(missionId);
    // `mission` is filled from the active table alone, so a finished mission gives null here
    // although `getMission` finds it.
    return wrapper && wrapper->mission ? wrapper : nullptr;
}

Ptr<MissionWrapper> MissionHelper::getActiveMissionWithEpisode(const std::string& episodeName) const {
    for (const std::string& id : activeIds()) {
        const Ptr<MissionWrapper> wrapper = getMission(id);
        // The template's episodes are searched, so an episode that is still locked finds its
        // mission too.
        if (wrapper && wrapper->missionTemplate->episodes.contains(episodeName)) {
            return wrapper;
        }
    }
    return nullptr;
}

List<Ptr<MissionWrapper>> MissionHelper::getAllChildMissions(const std::string& parentMissionId) const {
    return childrenAmong(_missionLibrary->keys(), parentMissionId);
}

List<Ptr<MissionWrapper>> MissionHelper::getActiveChildMissions(const std::string& parentMissionId) const {
    return childrenAmong(activeIds(), parentMissionId);
}

List<std::string> MissionHelper::activeIds() const {
    const Ptr<GOPlayerMissions> missions = _playerState->state()->missions;
    return missions ? missions->active.keys() : List<std::string>();
}

List<Ptr<MissionWrapper>> MissionHelper::childrenAmong(const List<std::string>& ids,
                                                       const std::string& parentMissionId) const {
    List<Ptr<MissionWrapper>> children;
    for (const std::string& id : ids) {
        // Names without "@" have an empty region, so an empty parent would otherwise match all
        // top-level missions. The name is tested before a wrapper is built for it.
        const bool isChild = !parentMissionId.empty() && regionNameFromMissionName(id) == parentMissionId;
        if (const Ptr<MissionWrapper> child = isChild ? getMission(id) : nullptr) {
            children.push_back(child);
        }
    }
    return children;
}

} // namespace tw
