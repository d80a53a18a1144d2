// The faction event: the player's tier sets goals per milestone, which battles count. A goal pays its own reward when
// it is done. A milestone whose goals are all done is completed: its free reward waits in "free_reward" until claimed,
// and its premium and real-money rewards go on sale, each bought once, until the next milestone is completed. Every
// answer touches the event, so that a client waiting for its fresh view of it always gets one. A stage's free reward
// goes to the player once: the notes remember how many stages have handed theirs out, which a profile may set ahead of
// the completed ones when it starts the player with a reward waiting.
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kEvent[] = "scheduler_events.faction";
/// {"event": the event's id, "stages": how many stages, from the first, have handed out their free reward}.
constexpr char kFreeGivenNote[] = "faction_free_given";

bool isRunning(const Call& call) {
    const std::string status = call.text(std::string(kEvent) + ".status");
    return (status == "run" || status == "active") && call.number(std::string(kEvent) + ".expired_at") > call.now() &&
           call.has(std::string(kEvent) + ".tier");
}

std::string path(std::string_view field) {
    return std::string(kEvent) + "." + std::string(field);
}

/// The index of the milestone in progress. The client adds one for a "cur_milestone" above 0, which this server
/// never sets: it counts every completed milestone in "completed_milestone" alone.
std::size_t milestoneInProgress(const Call& call) {
    const std::int64_t completed = call.number(path("completed_milestone"));
    return static_cast<std::size_t>(std::max<std::int64_t>(0, completed + (call.number(path("cur_milestone")) > 0)));
}

/// The milestone whose rewards are on sale: the last completed one, or the first before any is.
std::size_t stageOnSale(const Call& call) {
    const std::size_t inProgress = milestoneInProgress(call);
    return inProgress > 0 ? inProgress - 1 : 0;
}

/// The stages of this event, from the first, whose free reward has gone to the player: at least every completed one.
std::size_t stagesWithFreeGiven(const Call& call) {
    const std::int64_t completed = call.number(path("completed_milestone"));
    const Json& note = valueAt(call.notes(), kFreeGivenNote);
    const bool sameEvent = numberAt(note, "event", -1) == call.number(path("id"));
    return static_cast<std::size_t>(std::max<std::int64_t>({0, completed, sameEvent ? numberAt(note, "stages") : 0}));
}

/// Marks the goals that the counters reach, milestone after milestone, and completes each milestone whose goals are
/// all done. The counters run over the whole event, so one battle can complete more than one.
void markReachedGoals(Call& call) {
    Json milestones = call.get(path("tier.milestones"));
    if (!milestones.is_array()) {
        return;
    }
    const Json counters = call.get(path("counters"));
    const Json rewards = call.get(path("tier.rewards"));
    Json waiting = call.get(path("free_reward"));
    std::size_t milestone = milestoneInProgress(call);
    const std::size_t freeGiven = stagesWithFreeGiven(call);
    bool changed = false;
    bool completed = false;
    for (; milestone < milestones.size(); ++milestone) {
        bool allDone = true;
        for (auto& [key, goal] : milestones.at(milestone).items()) {
            if (!goal.value("done", false) && numberAt(counters, key) >= numberAt(goal, "goal")) {
                goal["done"] = true;
                changed = true;
                // The goal's row shows its reward with the player's bonus until it is done, and then as taken.
                grantWithVipBonus(call, valueAt(goal, "reward"));
            }
            allDone = allDone && goal.value("done", false);
        }
        if (!allDone) {
            break;
        }
        completed = true;
        const Json free =
            rewards.is_array() && milestone < rewards.size() ? rewards.at(milestone).value("free", Json()) : Json();
        if (free.is_array() && milestone >= freeGiven) {
            // A free reward left unclaimed is kept: the next one joins it.
            waiting = waiting.is_array() ? waiting : Json::array();
            waiting.insert(waiting.end(), free.begin(), free.end());
        }
    }
    if (changed) {
        call.set(path("tier.milestones"), milestones);
    }
    if (completed) {
        call.set(path("completed_milestone"), static_cast<std::int64_t>(milestone));
        call.set(path("cur_milestone"), 0);
        call.set(path("free_reward"), waiting.is_array() ? waiting : Json());
        call.notes()[kFreeGivenNote] = {{"event", call.number(path("id"))},
                                        {"stages", std::max<std::int64_t>(freeGiven, milestone)}};
    }
}

/// The feats that a battle counted for the goals of the milestone in progress; the client counts no others.
void countFeats(Call& call, const Json&) {
    if (!call.has(kEvent) || !isRunning(call)) {
        return;
    }
    const Json counted =
        call.arg("extended_params").is_object() ? call.arg("extended_params").value("counters", Json()) : Json();
    const Json milestones = call.get(path("tier.milestones"));
    const std::size_t milestone = milestoneInProgress(call);
    if (!counted.is_object() || !milestones.is_array() || milestone >= milestones.size()) {
        return;
    }
    Json counters = call.has(path("counters")) ? call.get(path("counters")) : Json::object();
    bool changed = false;
    for (const auto& [key, goal] : milestones.at(milestone).items()) {
        const std::int64_t feats = numberAt(counted, key);
        if (feats > 0) {
            counters[key] = numberAt(counters, key) + feats;
            changed = true;
        }
    }
    if (changed) {
        call.set(path("counters"), counters);
        markReachedGoals(call);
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
    grantWithVipBonus(call, waiting, VipRounding::ToTens);
    // A reward is a list to the client, from which a removal takes entries: the field is cleared by setting it.
    call.set(path("free_reward"), nullptr);
}

void buyForPremium(Call& call) {
    require(isRunning(call), "faction_event_over");
    // Paths do not reach into lists, so the tier's rewards are rewritten whole.
    Json rewards = call.get(path("tier.rewards"));
    const std::size_t stage = stageOnSale(call);
    require(rewards.is_array() && stage < rewards.size() && rewards.at(stage).contains("offer_for_prem"),
            "faction_event_no_offer");
    Json& offer = rewards.at(stage).at("offer_for_prem");
    require(!offer.value("is_buyed", false), "faction_event_already_bought");
    pay(call, offer.at("price"));
    grantWithVipBonus(call, offer.at("reward"), VipRounding::ToTens);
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
    require(static_cast<std::size_t>(stage) == stageOnSale(call), "offer_not_on_sale");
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
    rules.on(signals::kBattleFinished, countFeats);
    rules.on("offer_request/foreign", checkOffer);
    rules.on("offer_paid/foreign", deliverOffer);
}

} // namespace tw::standin
