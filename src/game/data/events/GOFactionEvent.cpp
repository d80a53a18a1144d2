/*
 * Names the fields of the faction event's records and answers what state the event is in and which
 * rewards are on offer. The premium and real-money checks both go through getCurrentReward, while
 * the free reward is read from the event itself.
 */
#include "game/data/events/GOFactionEvent.h"

#include "base/Fields.h"
#include "game/core/Utils.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"

namespace tw {

TW_FIELDS(GOFactionMilestoneData, goal, done, reward);
TW_FIELDS(GOFactionRewardForPremData, is_buyed, reward, price);
TW_FIELDS(GOFactionRewardData, free, offer_for_prem, offer_for_real);
TW_FIELDS(GOFactionTier, tier, reqs, modifiers, milestones, rewards);
TW_FIELDS(GOFactionEvent, id, faction, status, started_at, expired_at, cur_milestone, completed_milestone, tier,
          counters, free_reward);

GOHeroFaction GOFactionEvent::getFaction() const {
    // Text that names no faction gives undefined.
    return Utils::tryParseEnum(faction, GOHeroFaction::undefined);
}

bool GOFactionEvent::isRun() const {
    // Either status text counts as running.
    return status == "run" || status == "active";
}

Ptr<GOFactionRewardData> GOFactionEvent::getCurrentReward() const {
    const int stage = rewardStage(currentMilestone());
    // The tier is tested before its rewards are read; a missing tier or a stage outside the list
    // gives null, which the callers below treat as nothing on offer.
    return tier && tier->rewards.hasIndex(stage) ? tier->rewards[stage] : nullptr;
}

bool GOFactionEvent::freeRewardAvalible() const {
    return static_cast<bool>(free_reward);
}

bool GOFactionEvent::premRewardAvalible() const {
    const Ptr<GOFactionRewardData> reward = getCurrentReward();
    return reward && reward->offer_for_prem && !reward->offer_for_prem->is_buyed;
}

bool GOFactionEvent::offerRewardAvalible() const {
    const Ptr<GOFactionRewardData> reward = getCurrentReward();
    return reward && reward->offer_for_real && !reward->offer_for_real->is_buyed;
}

} // namespace tw
