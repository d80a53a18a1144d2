// Requests of missions and quests.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

struct SMMissionStart : SMBase {
    static constexpr char CommandName[] = "mission_start";
    // The episode is optional in the type, so callers pass std::nullopt rather than an empty
    // string when there is none.
    SMMissionStart(const std::string& mission, const std::optional<std::string>& episode);
};

struct SMMissionAction : SMBase {
    static constexpr char CommandName[] = "mission_action";
    // Mission and action are both strings with the optional episode between them; a string
    // converts to the optional too, so a wrong order still compiles.
    SMMissionAction(const std::string& mission, const std::optional<std::string>& episode, const std::string& action);
};

struct SMMissionFinish : SMBase {
    static constexpr char CommandName[] = "mission_finish";
    explicit SMMissionFinish(const std::string& mission);
};

struct SMMissionCancel : SMBase {
    static constexpr char CommandName[] = "mission_cancel";
    explicit SMMissionCancel(const std::string& mission);
};

struct SMQuestActivate : SMBase {
    static constexpr char CommandName[] = "quest_activate";
    explicit SMQuestActivate(const std::string& id);
};

struct SMQuestAvailable : SMBase {
    static constexpr char CommandName[] = "quest_available";
    explicit SMQuestAvailable(const std::string& id);
};

struct SMQuestCancel : SMBase {
    static constexpr char CommandName[] = "quest_cancel";
    explicit SMQuestCancel(const std::string& id);
};

struct SMQuestClaimRewards : SMBase {
    static constexpr char CommandName[] = "quest_claim_rewards";
    explicit SMQuestClaimRewards(const std::string& id);
};

struct SMQuestNodeComplete : SMBase {
    // The string differs from the type's name: it speaks of the node's actions, so look for this
    // text in traffic.
    static constexpr char CommandName[] = "quest_node_actions_complete";
    SMQuestNodeComplete(const std::string& id, const std::string& node);
};

struct SMDailyQuestsReset : SMBase {
    // The command says "restart" where the type says reset; the string is what goes out as "name".
    static constexpr char CommandName[] = "quest_daily_restart";
    SMDailyQuestsReset();
};

} // namespace tw
