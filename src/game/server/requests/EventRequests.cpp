/*
 * Builds the requests of faction events, coupling, tournaments and the treasure hunt, each from a
 * command name and at most one field. Coupling writes its field with setArg, while tournaments and
 * the treasure hunt use set, so the place of a field depends on the feature and must be kept when
 * a request is copied as a model.
 */
#include "game/server/requests/EventRequests.h"

namespace tw {

SMClaimFreeReward::SMClaimFreeReward() : SMBase(CommandName) {}

SMBuyReward::SMBuyReward() : SMBase(CommandName) {}

SMGetChanged::SMGetChanged() : SMBase(CommandName) {}

// Passes the list on whole; its length is not checked here, so that is up to the caller.
SMMCouplingPrepare::SMMCouplingPrepare(const std::vector<std::string>& pair) : SMBase(CommandName) {
    setArg("pair", Json::arrayOf(pair));
}

SMMCouplingSend::SMMCouplingSend(const std::optional<std::string>& key) : SMBase(CommandName) {
    setArg("key", key);
}

SMMCouplingSkip::SMMCouplingSkip() : SMBase(CommandName) {}

SMMCouplingClaim::SMMCouplingClaim() : SMBase(CommandName) {}

SMTournamentEnter::SMTournamentEnter(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMTournamentClaimRewards::SMTournamentClaimRewards(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SM_TH_RunEvent::SM_TH_RunEvent(const std::string& ident) : SMBase(CommandName) {
    set("ident", ident);
}

SM_TH_GetLog::SM_TH_GetLog() : SMBase(CommandName) {}

SM_TH_Claim::SM_TH_Claim() : SMBase(CommandName) {}

} // namespace tw
