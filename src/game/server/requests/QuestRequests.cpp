/*
 * Fills in the mission and quest commands. The arguments go through set, so they lie at the top
 * level beside the command's name and no "args" object is made.
 */
#include "game/server/requests/QuestRequests.h"

namespace tw {

// The episode is handed on even when it is empty; how an absent value is written is left to Json.
SMMissionStart::SMMissionStart(const std::string& mission, const std::optional<std::string>& episode)
    : SMBase(CommandName) {
    set("mission", mission);
    set("episode", episode);
}

SMMissionAction::SMMissionAction(const std::string& mission, const std::optional<std::string>& episode,
                                 const std::string& action)
    : SMBase(CommandName) {
    set("mission", mission);
    set("episode", episode);
    set("action", action);
}

SMMissionFinish::SMMissionFinish(const std::string& mission) : SMBase(CommandName) {
    set("mission", mission);
}

SMMissionCancel::SMMissionCancel(const std::string& mission) : SMBase(CommandName) {
    set("mission", mission);
}

SMQuestActivate::SMQuestActivate(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMQuestAvailable::SMQuestAvailable(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMQuestCancel::SMQuestCancel(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMQuestClaimRewards::SMQuestClaimRewards(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMQuestNodeComplete::SMQuestNodeComplete(const std::string& id, const std::string& node) : SMBase(CommandName) {
    set("id", id);
    set("node", node);
}

// With no arguments the request holds just the members that toJson writes for each command.
SMDailyQuestsReset::SMDailyQuestsReset() : SMBase(CommandName) {}

} // namespace tw
