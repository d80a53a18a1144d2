#pragma once

#include "standin/rules/Call.h"

/// Runs the quests of content/data/quests that have "autostart". After every call, each quest whose requirements hold
/// starts, and each node moves on as far as its goals and the client's actions allow; what changes follows as a push.
///
/// A server action that this file does not perform is raised as the signal "quest_action/<key>", with its value.
namespace tw::standin {

/// Raises one of the player's counters, and the "+" goals of the running quests that count it.
void countDeed(Call& call, const std::string& counter, std::int64_t amount = 1);

/// Performs a phase's server list of a quest that another feature runs, as the quest machine performs its own.
void performQuestActions(Call& call, const std::string& questId, const Json& actions);

} // namespace tw::standin
