/*
 * Answers timing questions about missions tied to a quest, and searches the action lists of a
 * quest. The timing functions read the player's state and the server clock through the service
 * locator, so those services must be registered before a call. The search over a whole quest uses
 * the search over one phase for each node.
 */
#include "game/quest/QuestHelper.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/server/IServerTime.h"

namespace tw::QuestHelper {

// True does not mean that the quest is running: remaining is still -1 when the player has no quest
// data or the quest is not among the current ones.
bool hasPreliminaryEnd(const Ptr<MissionWrapper>& mission, int& remaining) {
    remaining = -1;
    if (!mission || !mission->mission || mission->mission->active_episodes.empty() ||
        mission->missionTemplate->initial_quest.empty()) {
        return false;
    }
    if (const Ptr<GOPlayerQuests> quests = service<IPlayerState>()->state()->quests) {
        remaining = questMissionRemainTime(mission->missionTemplate, quests->current);
    }
    return true;
}

int questMissionRemainTime(const Ptr<GOMissionTemplate>& mission, const StringMap<Ptr<GOPlayerQuest>>& currentQuests) {
    const Ptr<GOPlayerQuest> progress = mission ? currentQuests.get(mission->initial_quest) : nullptr;
    const Ptr<QuestTemplate> quest = progress ? service<IQuestLibrary>()->getQuest(mission->initial_quest) : nullptr;
    if (!quest) {
        return -1;
    }
    // A start of 1000 and a duration of 600 leave 150 at time 1450, and -50 at 1650. One second
    // overdue gives -1, the same value as a quest that is not running.
    return static_cast<int>(progress->start_quest + quest->duration - service<IServerTime>()->nowTimestamp());
}

int questMissionCooldownTime(const Ptr<MissionWrapper>& mission, int& cooldownTime) {
    const Ptr<GOPlayerQuests> quests = service<IPlayerState>()->state()->quests;
    const Ptr<GOPlayerCooldownQuest> cooldown =
        mission && quests ? quests->on_cooldown.get(mission->missionTemplate->initial_quest) : nullptr;
    cooldownTime = cooldown ? cooldown->cooldown_duration : 0;
    return cooldown ? static_cast<int>(cooldown->cooldown_end_at()) : 0;
}

Ptr<BaseActionData> findActionData(const QuestActionLists& phaseActionsDictionary,
                                   const Delegate<bool(const Ptr<BaseActionData>&)>& passes) {
    for (const auto& [name, entries] : phaseActionsDictionary) {
        for (const GOQuestActionData& entry : entries) {
            if (passes(entry.actionData)) {
                return entry.actionData;
            }
        }
    }
    return nullptr;
}

Ptr<BaseActionData> findActionData(const Ptr<QuestTemplate>& quest,
                                   const Delegate<bool(const Ptr<BaseActionData>&)>& passes,
                                   List<Ptr<Requirement>>* phaseRequirements) {
    // Cleared before the null check, so a caller that reuses one list over several quests never
    // keeps the requirements of an earlier one.
    if (phaseRequirements) {
        phaseRequirements->clear();
    }
    if (!quest) {
        return nullptr;
    }
    for (const auto& [id, node] : quest->nodes) {
        const Ptr<BaseActionData> inInit = findActionData(node->init, passes);
        if (const Ptr<BaseActionData> found = inInit ? inInit : findActionData(node->exit, passes)) {
            if (phaseRequirements) {
                *phaseRequirements = node->reqs;
            }
            return found;
        }
    }
    return nullptr;
}

} // namespace tw::QuestHelper
