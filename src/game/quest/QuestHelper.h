#pragma once

#include "base/Delegate.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/quest/actions/BaseActionData.h"

namespace tw {

struct GOMissionTemplate;
struct GOPlayerQuest;
struct MissionWrapper;

/// The timing of the missions that hang on a quest (their `initial_quest`), and the search through a quest's actions.
namespace QuestHelper {

/// This many seconds before its quest ends, the map treats a mission as ended; and other timed content likewise.
inline constexpr int MissionPreliminaryEndTime = 900;
inline constexpr int MiscellaneousPreliminaryEndTime = 300;

inline constexpr char FreeCurrencyBoosterQuestId[] = "quest_free_reward";
inline constexpr char FreeBoosterQuestId[] = "quest_free_booster";
inline constexpr char CashBackQuest[] = "quest_cashback";

/// Whether the mission has an active episode and a quest. `remaining` is as below, and -1 when this is false.
bool hasPreliminaryEnd(const Ptr<MissionWrapper>& mission, int& remaining);
/// The seconds that the mission's quest has left, negative when overdue; -1 when it is not running.
int questMissionRemainTime(const Ptr<GOMissionTemplate>& mission, const StringMap<Ptr<GOPlayerQuest>>& currentQuests);
/// The time stamp at which the quest's cooldown ends, with its length in `cooldownTime`; both 0 without one.
int questMissionCooldownTime(const Ptr<MissionWrapper>& mission, int& cooldownTime);

/// The first action data that passes: node by node, "init" before "exit". `phaseRequirements` gets its node's, and is
/// emptied when nothing passes.
Ptr<BaseActionData> findActionData(const Ptr<QuestTemplate>& quest,
                                   const Delegate<bool(const Ptr<BaseActionData>&)>& passes,
                                   List<Ptr<Requirement>>* phaseRequirements);
/// The same in the lists of one phase of a node.
Ptr<BaseActionData> findActionData(const QuestActionLists& phaseActionsDictionary,
                                   const Delegate<bool(const Ptr<BaseActionData>&)>& passes);

template <class T, class Predicate>
Delegate<bool(const Ptr<BaseActionData>&)> ofKind(Predicate predicate) {
    return [predicate](const Ptr<BaseActionData>& data) {
        const Ptr<T> wanted = data.as<T>();
        return wanted && predicate(*wanted);
    };
}

/// The same among the records of kind `T`; the predicate takes a `const T&`.
template <class T, class Predicate>
Ptr<T> findAction(const Ptr<QuestTemplate>& quest, Predicate predicate,
                  List<Ptr<Requirement>>* phaseRequirements = nullptr) {
    return findActionData(quest, ofKind<T>(predicate), phaseRequirements).template as<T>();
}
template <class T, class Predicate>
Ptr<T> findAction(const QuestActionLists& phaseActionsDictionary, Predicate predicate) {
    return findActionData(phaseActionsDictionary, ofKind<T>(predicate)).template as<T>();
}

} // namespace QuestHelper
} // namespace tw
