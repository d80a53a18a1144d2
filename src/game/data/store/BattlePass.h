/*
 * Holds plain data in two shapes. BattlePass keeps its goals in a map by string key, while
 * GOBattlePass keeps a list in which each GOGoal puts an id and a VIP flag beside a Ptr to a Goal.
 * Rewards are held through a forward-declared RecompenseHelper, so code that looks inside one has
 * to include its header.
 */
#pragma once

// The battle pass as the server sends it (BattlePass) and as its window takes it (GOBattlePass).

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

// The order is part of the data: BattlePass::is_claimed carries these as numbers, 0 for
// NotClaimed, 1 for BaseClaimed and 2 for VipBaseClaimed, so a new value belongs at the end.
enum class BattlePassClaimStatus { NotClaimed, BaseClaimed, VipBaseClaimed };
TW_ENUM(BattlePassClaimStatus);

/// The counters that battles report for the goals.
struct GOBattlePassConstants {
    static constexpr const char* free_attack_done = "free_attack_done";
    static constexpr const char* block_done = "block_done";
    static constexpr const char* qte_done = "qte_done";
    static constexpr const char* ability_activate = "ability_activate";
    static constexpr const char* heal_deal = "heal_deal";
    static constexpr const char* damage_deal = "damage_deal";
    static constexpr const char* crit_deal = "crit_deal";
    // The bar separates the counter from the name: a tactic named "x" counts under
    // "tactics_activate|x".
    static constexpr const char* tactics_activate = "tactics_activate|"; // followed by the tactic's name
};

struct VipBattlePass : Record {
    int on = 0; // 1 once bought
    std::int64_t started_at = 0;
    std::int64_t expire_at = 0;

    TW_RECORD(VipBattlePass);
};

struct Goal : Record {
    int is_claimed = 0;
    int position = 0;
    int counter = 0; // progress
    int value = 0;   // target
    Ptr<RecompenseHelper> reroll_price;
    Ptr<RecompenseHelper> rewards;
    Ptr<RecompenseHelper> vip_rewards;

    TW_RECORD(Goal);
};

struct BattlePass : Record {
    std::int64_t started_at = 0;
    std::int64_t expire_at = 0;
    int points = 0;
    Ptr<VipBattlePass> vip;
    StringMap<Ptr<Goal>> goals;
    Ptr<RecompenseHelper> rewards;
    int is_claimed = 0; // a BattlePassClaimStatus number
    std::string uid;

    TW_RECORD(BattlePass);
};

struct GOGoal : Record {
    std::string id;
    bool haveVip = false;
    Ptr<Goal> serverData;

    TW_RECORD(GOGoal);
};

struct GOBattlePass : Record {
    std::int64_t started_at = 0;
    int currentBattlePoints = 0;
    int maxBattlePoints = 0;
    Ptr<RecompenseHelper> reward;
    Ptr<RecompenseHelper> vipReward;
    int vipDays = 0;
    List<Ptr<GOGoal>> goals;
    BattlePassClaimStatus claimStatus = BattlePassClaimStatus::NotClaimed;

    TW_RECORD(GOBattlePass);
};

} // namespace tw
