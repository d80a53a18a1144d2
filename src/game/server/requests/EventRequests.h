// Requests of timed events and tournaments.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

// The three faction event requests carry no event id and no reward id. They differ by command
// alone, so choosing the type at the call is the whole choice.
struct SMClaimFreeReward : SMBase {
    static constexpr char CommandName[] = "faction_event_claim";
    SMClaimFreeReward();
};

// Gives no price or amount, so the caller cannot state here what it expects to pay.
struct SMBuyReward : SMBase {
    static constexpr char CommandName[] = "faction_event_buy_for_prem";
    SMBuyReward();
};

struct SMGetChanged : SMBase {
    static constexpr char CommandName[] = "faction_event_check";
    SMGetChanged();
};

struct SMMCouplingPrepare : SMBase {
    static constexpr char CommandName[] = "coupling_prepare";
    explicit SMMCouplingPrepare(const std::vector<std::string>& pair);
};

// The key may be absent. It is handed on as an optional, without a default, so a caller with no
// key passes std::nullopt and not an empty string.
struct SMMCouplingSend : SMBase {
    static constexpr char CommandName[] = "coupling_send";
    explicit SMMCouplingSend(const std::optional<std::string>& key);
};

struct SMMCouplingSkip : SMBase {
    static constexpr char CommandName[] = "coupling_skip";
    SMMCouplingSkip();
};

struct SMMCouplingClaim : SMBase {
    static constexpr char CommandName[] = "coupling_claim";
    SMMCouplingClaim();
};

// Entering and claiming both name the tournament by id, unlike the faction event requests.
struct SMTournamentEnter : SMBase {
    static constexpr char CommandName[] = "tournament_enter";
    explicit SMTournamentEnter(const std::string& id);
};

struct SMTournamentClaimRewards : SMBase {
    static constexpr char CommandName[] = "tournament_claim_rewards";
    explicit SMTournamentClaimRewards(const std::string& id);
};

// Running the hunt names it by ident, whereas reading the log and claiming the rewards below take
// no parameter.
struct SM_TH_RunEvent : SMBase {
    static constexpr char CommandName[] = "treasure_hunt_run";
    explicit SM_TH_RunEvent(const std::string& ident);
};

struct SM_TH_GetLog : SMBase {
    static constexpr char CommandName[] = "treasure_hunt_get_log";
    SM_TH_GetLog();
};

struct SM_TH_Claim : SMBase {
    static constexpr char CommandName[] = "treasure_hunt_claim_rewards";
    SM_TH_Claim();
};

} // namespace tw
