#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

class QuestWrapper;
struct GOPlayer;

/// The goal of a quest and how far the player has come, for the rows of the quest windows and for the notifications.
namespace QuestItemStatic {

struct Goal {
    int totalCount = 0;
    std::string counterName;
};

/// The first goal of the quest's first node: its value, and its first named item or else the node's id.
Goal getGoal(const QuestWrapper& quest);
/// How far the player has come towards the goal; a finished or complete quest has reached it.
int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, const std::string& goalName);
int getPlayerCounter(const GOPlayer& player, const QuestWrapper& quest, int& totalCount);
/// The player's counter of that name, 0 when absent.
float getPlayerCounterFloat(const GOPlayer& player, const std::string& goalName);

} // namespace QuestItemStatic

} // namespace tw
