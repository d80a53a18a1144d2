/*
 * Answers questions about one mission, found by id among the active ones. `setMissionId` comes
 * first, and the getters then read the wrapper it stored. Enemies, the multiplier type and the
 * progress all start from the next episode, so they move on as the mission does, while the
 * cooldown is read once and kept.
 */
#include "game/map/windows/EncounterModel.h"

#include "game/data/heroes/PlayerHero.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/missions/Progress.h"
#include "game/map/windows/IEncounterModel.h"
#include "game/quest/QuestHelper.h"

namespace tw {

EncounterModel::EncounterModel(Ptr<IMissionHelper> missionHelper) : _missionHelper(std::move(missionHelper)) {}

void EncounterModel::setMissionId(const std::string& id) {
    _missionId = id;
    // The result is null for a mission that is not active, although `missionId` still returns the
    // id.
    _mission = _missionHelper->getActiveMission(id);
}

Ptr<LevelObjectWrapper> EncounterModel::getNextEncounterEpisode() const {
    return _mission ? MissionWrapperExtension::getNextEncounterEpisode(*_mission) : nullptr;
}

List<Ptr<GOMissionHero>> EncounterModel::enemies() const {
    const Ptr<LevelObjectWrapper> next = getNextEncounterEpisode();
    // Either step may find nothing: there may be no next episode, or no state recorded under its
    // id. Both cases end in an empty list.
    const Ptr<GOLevelObjectState> state = next ? _mission->mission->episodes.get(next->id) : nullptr;
    return state ? state->enemy : List<Ptr<GOMissionHero>>();
}

std::string EncounterModel::vipMultiplierType() const {
    const Ptr<LevelObjectWrapper> next = getNextEncounterEpisode();
    return next ? next->levelObjectTemplate->vip_multiplier_type : std::string();
}

Ptr<SideEncounterCooldownInfo> EncounterModel::cooldownInfo() {
    // Without a mission nothing is stored, so a later call can still make the first reading. After
    // that each call returns the same object.
    if (_mission && !_cooldownInfo) {
        _cooldownInfo = make<SideEncounterCooldownInfo>();
        _cooldownInfo->cooldownEndTime = QuestHelper::questMissionCooldownTime(_mission, _cooldownInfo->cooldownTime);
    }
    return _cooldownInfo;
}

std::string EncounterModel::arena() const {
    return _mission->missionTemplate->battle_arena;
}

Ptr<RecompenseHelper> EncounterModel::rewards() const {
    return _mission->missionTemplate->level_rewards;
}

bool EncounterModel::isExtraEncounter() const {
    return _mission->missionTemplate->extra_encounter;
}

bool EncounterModel::isHardMode() const {
    return _mission->missionTemplate->hard_mode;
}

Ptr<Progress> EncounterModel::getProgress() const {
    const List<std::string> ids = _mission->missionTemplate->episodes.keys();
    const Ptr<LevelObjectWrapper> next = getNextEncounterEpisode();
    const auto progress = make<Progress>();
    progress->max = ids.count();
    // Episodes whose ids sort before the next one count as done. With the ids a1, a2 and a10 and
    // a2 next, text order puts a1 and a10 before it, so the progress is 2 of 3. With no next
    // episode all count as done, and `next` is not dereferenced.
    progress->current = next ? ids.countIf([&](const std::string& id) { return id < next->id; }) : progress->max;
    return progress;
}

} // namespace tw
