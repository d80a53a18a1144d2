#include "game/quest/windows/QuestItemStatic.h"

#include "base/Numbers.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/requirements/Requirement.h"
#include "game/quest/QuestWrapper.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "QuestItem";
/// Counted by the quest's own node, not by one of the player's counters.
constexpr char kAddResult[] = "0";

Ptr<Requirement> firstGoal(const QuestWrapper& quest) {
    if (!quest.template_ || quest.template_->nodes.empty()) {
        return nullptr;
    }
    const Ptr<GOQuestPhase> node = quest.template_->nodes.values().front();
    return node && !node->goals.empty() ? node->goals.front() : nullptr;
}

int countOfOwnNode(const QuestWrapper& quest) {
    try {
        const Ptr<GOPlayerQuestNode> node = quest.quest->nodes.values().at(0);
        return node->results.at(kAddResult)->count;
    } catch (const std::exception& failure) {
        service<ILog>()->LogErrorFormat(kLogTag, "exception when trying to get player goal count {0}", failure.what());
        return 0;
    }
}

} // namespace

QuestItemStatic::Goal QuestItemStatic::getGoal(const QuestWrapper& quest) {
    const Ptr<Requirement> goal = firstGoal(quest);
    if (!goal) {
        return {};
    }
    const std::string node = quest.template_->nodes.keys().front();
    return {goal->value, goal->items.empty() ? node : goal->items.front()};
}

int QuestItemStatic::getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, const std::string& goalName) {
    const Ptr<Requirement> goal = firstGoal(quest);
    const int total = goal ? goal->value : 0;
    if (quest.isFinished() || quest.isComplete()) {
        return total;
    }
    if (goal && goal->token == Requirement::Token::Add) {
        return countOfOwnNode(quest);
    }
    return truncateToInt(getPlayerCounterFloat(player, goalName));
}

int QuestItemStatic::getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, int& totalCount) {
    const Goal goal = getGoal(quest);
    totalCount = goal.totalCount;
    return getPlayerCounter(player, quest, goal.counterName);
}

float QuestItemStatic::getPlayerCounterFloat(const GOPlayer& player, const std::string& goalName) {
    return player.counters.get(goalName);
}

} // namespace tw
