/*
 * Works out what a quest asks for and how far the player has got. getGoal reads the target from
 * the first goal of the quest's first node, and both getPlayerCounter overloads build on it: a
 * finished or complete quest reports the full target, and any other reads either the quest's own
 * record or the player's named counters.
 */
#include "game/quest/windows/QuestItemStatic.h"

#include "base/Numbers.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/requirements/Requirement.h"

namespace tw::QuestItemStatic {

namespace {

constexpr char LogTag[] = "QuestItem";
constexpr char FirstResult[] = "0";

} // namespace

// A goal of value 5 whose first item is "gold" gives {5, "gold"}; without items, in node "n1", it
// gives {5, "n1"}. A quest without a template, a node or a goal gives a total of 0 and an empty
// name.
Goal getGoal(const QuestWrapper& quest) {
    if (!quest.template_ || quest.template_->nodes.empty()) {
        return {};
    }
    const auto& [nodeId, node] = *quest.template_->nodes.begin();
    if (!node || node->goals.empty()) {
        return {};
    }
    const Requirement& goal = *node->goals.front();
    return {goal.value, goal.items.empty() ? nodeId : goal.items.front()};
}

int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, const std::string& goalName) {
    const Goal goal = getGoal(quest);
    if (quest.isFinished() || quest.isComplete()) {
        return goal.totalCount;
    }
    const auto& nodes = quest.template_->nodes;
    // An Add goal is counted in the quest's own record, and goalName plays no part in it. Any
    // other token reads the player's counter of that name, where 2.9 counts as 2.
    const bool gathers = !nodes.empty() && !nodes.begin()->second->goals.empty() &&
                         nodes.begin()->second->goals.front()->token == Requirement::Token::Add;
    if (!gathers) {
        return truncateToInt(getPlayerCounterFloat(player, goalName));
    }
    // A quest without the player's record counts as complete, above; the node or its result may still be missing.
    const Ptr<GOPlayerQuestNode> node = quest.quest ? quest.quest->nodes.get(nodes.begin()->first) : nullptr;
    const Ptr<GOPlayerNodeResult> result = node ? node->results.get(FirstResult) : nullptr;
    if (!result) {
        service<ILog>()->LogErrorFormat(LogTag, "exception when trying to get player goal count {0}",
                                        "the quest has no result of its first goal");
        return 0;
    }
    return result->count;
}

int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, int& totalCount) {
    const Goal goal = getGoal(quest);
    totalCount = goal.totalCount;
    return getPlayerCounter(player, quest, goal.counterName);
}

float getPlayerCounterFloat(const GOPlayer& player, const std::string& goalName) {
    const float* counter = player.counters.find(goalName);
    return counter ? *counter : 0;
}

} // namespace tw::QuestItemStatic
