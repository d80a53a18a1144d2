#pragma once

#include "base/Ptr.h"

#include <string>

namespace tw {

class QuestWrapper;
struct GOPlayer;

/// How far the player has come towards a quest's goal, as the quest rows and the quest toasts show it.
namespace QuestItemStatic {

struct Goal {
    int totalCount = 0;
    std::string counterName;
};

/// The first goal of the quest's first node: its value, and the counter that it counts.
Goal getGoal(const QuestWrapper& quest);
/// A finished or completed quest has reached its goal.
int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, const std::string& goalName);
int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, int& totalCount);
float getPlayerCounterFloat(const GOPlayer& player, const std::string& goalName);

} // namespace QuestItemStatic

} // namespace tw
