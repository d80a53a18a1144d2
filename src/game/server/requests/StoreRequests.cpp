/*
 * Fills in the store's commands in two layouts. Boosters, packs, payments, the daily reward and
 * the VIP status put their arguments at the top level through set; offers, subscriptions and
 * battle pass goals put them inside "args" through setArg. A new command must pick the layout that
 * the server reads for it.
 */
#include "game/server/requests/StoreRequests.h"

namespace tw {

SMBoosterBuy::SMBoosterBuy(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMBoosterOpen::SMBoosterOpen(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMPackBuy::SMPackBuy(const std::string& id) : SMBase(CommandName) {
    set("id", id);
}

SMPaymentCheck::SMPaymentCheck(const std::string& productId, const std::string& transaction,
                               const std::string& signature)
    : SMBase(CommandName) {
    set("product_id", productId);
    set("transaction", transaction);
    set("signature", signature);
}

SMDailyRewardBuy::SMDailyRewardBuy(const std::string& value) : SMBase(CommandName) {
    set("value", value);
}

// The type travels as a word: buy gives "buy" and any other value gives "rent", so a new
// enumerator would go out as "rent".
SMVIPStatusSet::SMVIPStatusSet(const std::string& value, VIPStatusSetType type) : SMBase(CommandName) {
    set("value", value);
    set("type", type == VIPStatusSetType::buy ? "buy" : "rent");
}

SMOfferRequest::SMOfferRequest(const std::string& ident) : SMBase(CommandName) {
    setArg("ident", ident);
}

SMOfferDisable::SMOfferDisable(const std::string& id) : SMBase(CommandName) {
    setArg("id", id);
}

SMSubscriptionClaim::SMSubscriptionClaim(const std::string& ident) : SMBase(CommandName) {
    setArg("ident", ident);
}

SMClaimGoal::SMClaimGoal(const std::string& goalId) : SMBase(CommandName) {
    setArg("goal_id", goalId);
}

SMClaimReward::SMClaimReward() : SMBase(CommandName) {}

SMRerollGoal::SMRerollGoal(const std::string& goalId) : SMBase(CommandName) {
    setArg("goal_id", goalId);
}

} // namespace tw
