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
    const std::size_t milestone = static_cast<std::size_t>(call.number(path("completed_milestone")));
    Json milestones = call.get(path("tier.milestones"));
    if (!milestones.is_array() || milestone >= milestones.size()) {
        return;
    }
    const Json counters = call.get(path("counters"));
    bool changed = false;
    for (auto& [key, goal] : milestones.at(milestone).items()) {
        const std::int64_t counted = numberAt(counters, key);
        if (!goal.value("done", false) && counted >= numberAt(goal, "goal")) {
            goal["done"] = true;
            changed = true;
        }
    }
    if (changed) {
        call.set(path("tier.milestones"), milestones);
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
    // A reward is a list to the client, from which a removal takes entries: the field is cleared by setting it.
    call.set(path("free_reward"), nullptr);
}

void buyForPremium(Call& call) {
    require(isRunning(call), "faction_event_over");
    // Paths do not reach into lists, so the tier's rewards are rewritten whole.
    Json rewards = call.get(path("tier.rewards"));
    require(rewards.is_array() && !rewards.empty() && rewards.at(0).contains("offer_for_prem"),
            "faction_event_no_offer");
    Json& offer = rewards.at(0).at("offer_for_prem");
    require(!offer.value("is_buyed", false), "faction_event_already_bought");
    pay(call, offer.at("price"));
    grant(call, offer.at("reward"));
    offer["is_buyed"] = true;
    call.set(path("tier.rewards"), rewards);
}

/// The stage whose real-money offer bears that id, or -1.
int offerStage(const Json& rewards, const std::string& key, const std::string& id) {
    for (std::size_t stage = 0; rewards.is_array() && stage < rewards.size(); ++stage) {
        if (textAt(rewards.at(stage), "offer_for_real." + key) == id) {
            return static_cast<int>(stage);
        }
    }
    return -1;
}

/// Asked for by its "ident", or announced for payment by its "id" with the "sale": the product id after its first dot.
void checkOffer(Call& call, const Json& details) {
    const Json rewards = call.get(path("tier.rewards"));
    const bool byIdent = details.contains("ident");
    const int stage = offerStage(rewards, byIdent ? "ident" : "id", textAt(details, byIdent ? "ident" : "id"));
    require(stage >= 0, "offer_not_found");
    require(isRunning(call), "faction_event_over");
    const Json& offer = rewards.at(static_cast<std::size_t>(stage)).at("offer_for_real");
    require(!offer.value("is_buyed", false), "bought_already");
    if (!byIdent) {
        const std::string product = textAt(offer, "product_id");
        require(product.substr(product.find('.') + 1) == textAt(details, "sale"), "wrong_product");
    }
}

void deliverOffer(Call& call, const Json& sale) {
    Json rewards = call.get(path("tier.rewards"));
    const int stage = offerStage(rewards, "id", textAt(sale, "item_id"));
    require(stage >= 0, "offer_not_found");
    Json& offer = rewards.at(static_cast<std::size_t>(stage)).at("offer_for_real");
    grant(call, offer.at("rewards"));
    offer["is_buyed"] = true;
    call.set(path("tier.rewards"), rewards);
}

} // namespace

void addFactionEventRules(Rules& rules) {
    rules.command("faction_event_check", check);
    rules.command("faction_event_claim", claimFree);
    rules.command("faction_event_buy_for_prem", buyForPremium);
    rules.on("offer_request/foreign", checkOffer);
    rules.on("offer_paid/foreign", deliverOffer);
}

} // namespace tw::standin
