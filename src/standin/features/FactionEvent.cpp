// The faction event: the player's tier sets goals per milestone, which battles count. The free reward waits in
// "free_reward" until claimed; the premium reward of the current stage is bought once. Every answer touches the
// event, so that a client waiting for its fresh view of it always gets one.
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kEvent[] = "scheduler_events.faction";

bool isRunning(const Call& call) {
    const std::string status = call.text(std::string(kEvent) + ".status");
    return (status == "run" || status == "active") && call.number(std::string(kEvent) + ".expired_at") > call.now() &&
           call.has(std::string(kEvent) + ".tier");
}

std::string path(std::string_view field) {
    return std::string(kEvent) + "." + std::string(field);
}

/// Marks the goals of the current milestone that the counters reach.
void markReachedGoals(Call& call) {
    const std::int64_t milestone = call.number(path("completed_milestone"));
    const Json goals = call.get(path("tier.milestones." + std::to_string(milestone)));
    if (!goals.is_object()) {
        return;
    }
    const Json counters = call.get(path("counters"));
    for (const auto& [key, goal] : goals.items()) {
        const std::int64_t counted =
            counters.is_object() && counters.contains(key) ? counters.at(key).get<std::int64_t>() : 0;
        if (!goal.value("done", false) && counted >= numberAt(goal, "goal")) {
            call.set(path("tier.milestones." + std::to_string(milestone) + "." + key + ".done"), true);
        }
    }
}

void check(Call& call) {
    require(call.has(kEvent), "faction_event_not_found");
    if (isRunning(call)) {
        markReachedGoals(call);
    }
    call.set(path("counters"), call.has(path("counters")) ? call.get(path("counters")) : Json::object());
}

void claimFree(Call& call) {
    require(isRunning(call), "faction_event_over");
    const Json waiting = call.get(path("free_reward"));
    require(waiting.is_array() && !waiting.empty(), "nothing_to_claim");
    grant(call, waiting);
    call.remove(path("free_reward"));
}

void buyForPremium(Call& call) {
    require(isRunning(call), "faction_event_over");
    const std::string offer = path("tier.rewards.0.offer_for_prem");
    require(call.has(offer), "faction_event_no_offer");
    require(!call.get(offer + ".is_buyed").get<bool>(), "faction_event_already_bought");
    pay(call, call.get(offer + ".price"));
    grant(call, call.get(offer + ".reward"));
    call.set(offer + ".is_buyed", true);
}

} // namespace

void addFactionEventRules(Rules& rules) {
    rules.command("faction_event_check", check);
    rules.command("faction_event_claim", claimFree);
    rules.command("faction_event_buy_for_prem", buyForPremium);
}

} // namespace tw::standin
