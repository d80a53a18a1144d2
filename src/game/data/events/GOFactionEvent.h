#pragma once

// The faction event: goals to reach with one faction's heroes, milestone by milestone.

#include "base/Record.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct OfferData;
struct RecompenseHelper;
struct Requirement;

/// The goals that battles count.
struct GOFactionEventConstants {
    static constexpr const char* goal_hero_dodge = "hero_dodge";
    static constexpr const char* goal_faction_male_block = "faction_male_block";
    static constexpr const char* goal_hero_death_aoe_kills = "hero_death_aoe_kills";
    static constexpr const char* goal_hero_oneshot = "hero_oneshot";
    static constexpr const char* goal_hero_poison_kills = "hero_poison_kills";
    static constexpr const char* goal_hero_faction_crit = "hero_faction_crit";
    static constexpr const char* goal_hero_free_attack_aoe_hit = "hero_free_attack_aoe_hit";
};

struct GOFactionMilestoneData : Record {
    int goal = 0;
    bool done = false;
    Ptr<RecompenseHelper> reward;

    TW_RECORD(GOFactionMilestoneData);
};

struct GOFactionRewardForPremData : Record {
    bool is_buyed = false;
    Ptr<RecompenseHelper> reward;
    Ptr<RecompenseHelper> price;

    TW_RECORD(GOFactionRewardForPremData);
};

struct GOFactionRewardData : Record {
    Ptr<RecompenseHelper> free;
    Ptr<GOFactionRewardForPremData> offer_for_prem;
    Ptr<OfferData> offer_for_real;

    TW_RECORD(GOFactionRewardData);
};

struct GOFactionTier : Record {
    int tier = 0;
    List<Ptr<Requirement>> reqs;
    StringMap<float> modifiers;
    List<StringMap<Ptr<GOFactionMilestoneData>>> milestones; // each by goal name
    List<Ptr<GOFactionRewardData>> rewards;                  // one per stage; see getCurrentReward

    TW_RECORD(GOFactionTier);
};

struct GOFactionEvent : Record {
    std::int64_t id = 0;
    std::string faction;
    std::string status;
    std::int64_t started_at = 0;
    std::int64_t expired_at = 0;
    int cur_milestone = 0;
    int completed_milestone = 0;
    Ptr<GOFactionTier> tier;
    StringMap<int> counters; // by goal name
    Ptr<RecompenseHelper> free_reward;

    std::int64_t duration() const { return expired_at - started_at; }
    int currentMilestone() const { return completed_milestone + (cur_milestone > 0 ? 1 : 0); }
    /// The stage whose rewards are on offer: the last one done, or the first before any is.
    static int rewardStage(int milestone) { return milestone > 0 ? milestone - 1 : 0; }
    GOHeroFaction getFaction() const;
    bool isRun() const;
    /// The rewards of that stage. Every stage keeps its entry in the tier's list, so the first entry would stay the
    /// first stage's, bought and taken, once the player is past it.
    Ptr<GOFactionRewardData> getCurrentReward() const;
    bool freeRewardAvalible() const;
    bool premRewardAvalible() const;
    bool offerRewardAvalible() const;

    TW_RECORD(GOFactionEvent);
};

} // namespace tw
