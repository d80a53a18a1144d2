// Requests of the store, offers, subscriptions, the VIP status and the battle pass.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

enum class VIPStatusSetType { rent, buy };

struct SMBoosterBuy : SMBase {
    static constexpr char CommandName[] = "booster_buy";
    explicit SMBoosterBuy(const std::string& id);
};

struct SMBoosterOpen : SMBase {
    static constexpr char CommandName[] = "booster_open";
    explicit SMBoosterOpen(const std::string& id);
};

struct SMPackBuy : SMBase {
    static constexpr char CommandName[] = "pack_buy";
    explicit SMPackBuy(const std::string& id);
};

/// Asks the game server to deliver what was paid for: the purchase that the device's store reports, with its record
/// (a JSON text) and signature, which the server checks.
struct SMPaymentCheck : SMBase {
    static constexpr char CommandName[] = "payment_check";
    SMPaymentCheck(const std::string& productId, const std::string& transaction, const std::string& signature);
};

struct SMDailyRewardBuy : SMBase {
    static constexpr char CommandName[] = "daily_reward_buy";
    explicit SMDailyRewardBuy(const std::string& value);
};

struct SMVIPStatusSet : SMBase {
    static constexpr char CommandName[] = "vip_status_set";
    SMVIPStatusSet(const std::string& value, VIPStatusSetType type);
};

struct SMOfferRequest : SMBase {
    static constexpr char CommandName[] = "offer_request";
    explicit SMOfferRequest(const std::string& ident);
};

struct SMOfferDisable : SMBase {
    static constexpr char CommandName[] = "offer_disable";
    explicit SMOfferDisable(const std::string& id);
};

struct SMSubscriptionClaim : SMBase {
    static constexpr char CommandName[] = "subscription_claim";
    explicit SMSubscriptionClaim(const std::string& ident);
};

struct SMClaimGoal : SMBase {
    static constexpr char CommandName[] = "battle_pass_claim_goal";
    explicit SMClaimGoal(const std::string& goalId);
};

struct SMClaimReward : SMBase {
    static constexpr char CommandName[] = "battle_pass_claim_reward";
    SMClaimReward();
};

struct SMRerollGoal : SMBase {
    static constexpr char CommandName[] = "battle_pass_reroll_goal";
    explicit SMRerollGoal(const std::string& goalId);
};

} // namespace tw
