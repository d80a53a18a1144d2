// What time does to the store: offers come and go, subscriptions accrue, and battle pass seasons follow each other.

#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

void moveEndedOffers(Call& call, const std::string& from, const std::string& to) {
    const Json offers = call.get(from);
    for (const auto& [id, offer] : offers.items()) {
        if (numberAt(offer, "started_at") + numberAt(offer, "duration") > call.now())
            continue;
        Json moved = offer;
        moved["started_at"] = call.now();
        call.remove(from + '.' + id);
        call.set(to + '.' + id, moved);
        call.signal("offer_moved", {{"id", id}, {"to", to}});
    }
}

/// An offer rests for as long as it ran.
void rotateOffers(Call& call, const Json&) {
    moveEndedOffers(call, "offers.current", "offers.on_coldown");
    moveEndedOffers(call, "offers.on_coldown", "offers.current");
}

/// The days of a rank subscription's share that are owed and not yet handed out, by the quest that hands them out.
constexpr char kOwedShares[] = "rank_shares_owed";
constexpr std::int64_t kQuestFinished = 3;

/// A rank subscription's share reaches the player as the free quest of its gift card in the shop, one day's share at a
/// time: the next day's quest comes as soon as the last is claimed.
void handOutShares(Call& call, const Json& = {}) {
    Json& owed = call.notes()[kOwedShares];
    if (!owed.is_object())
        return;
    for (auto& [quest, days] : owed.items()) {
        if (days.get<std::int64_t>() > 0 && !call.has("quests.current." + quest)) {
            call.set("quests.current." + quest, {{"status", kQuestFinished}, {"nodes", Json::object()}});
            days = days.get<std::int64_t>() - 1;
        }
    }
}

void accrue(Call& call, const std::string& id, const Json& held) {
    const std::string path = "subscriptions.active." + id;
    const std::int64_t end = numberAt(held, "expired_at");
    const std::int64_t last = numberAt(held, "last_accure");
    const std::int64_t days = (std::min(call.now(), end) - last) / kDay;
    const std::string shareQuest = textAt(call.serverData("rank_shares.json"), id + "." + textAt(held, "option"));
    if (days > 0 && !shareQuest.empty()) {
        Json& owed = call.notes()[kOwedShares][shareQuest];
        owed = (owed.is_number() ? owed.get<std::int64_t>() : 0) + days;
        call.set(path + ".last_accure", last + days * kDay);
        handOutShares(call);
    } else if (days > 0) {
        const Json& option = call.data("subscriptions.json", "objects." + id + ".options." + textAt(held, "option"));
        Json rewards = held.value("rewards", Json::array());
        // Only the daily part: the time-limited content, such as a mate for the bot, came once with the purchase.
        for (std::int64_t day = 0; day < days; ++day) {
            for (const Json& entry : valueAt(option, "rewards")) {
                if (!entry.is_array() || entry.empty() || entry.at(0) != "temporary")
                    rewards.push_back(entry);
            }
        }
        // Sent whole, as a replacement: merged as a plain diff, a list where the client already holds a reward record
        // would be refused.
        call.set(path + ".rewards", rewards);
        call.set(path + ".last_accure", last + days * kDay);
    }
    if (call.now() >= end) {
        call.set(path + ".status", "expired");
        call.signal("subscription_expired", {{"id", id}, {"option", textAt(held, "option")}});
    }
}

void accrueSubscriptions(Call& call, const Json&) {
    const Json subscriptions = call.get("subscriptions.active");
    for (const auto& [id, held] : subscriptions.items()) {
        if (textAt(held, "status") == "active")
            accrue(call, id, held);
    }
}

/// The next season has the length and the goals of the last.
void renewBattlePass(Call& call, const Json&) {
    Json pass = call.get("battle_pass");
    if (pass.is_null() || numberAt(pass, "expire_at") > call.now())
        return;
    const std::int64_t length = numberAt(pass, "expire_at") - numberAt(pass, "started_at");
    pass.update({{"started_at", call.now()}, {"expire_at", call.now() + length}, {"points", 0}, {"is_claimed", 0}});
    for (Json& goal : pass["goals"])
        goal.update({{"counter", 0}, {"is_claimed", 0}});
    call.set("battle_pass", pass);
}

} // namespace

void addStoreTimersRules(Rules& rules) {
    const std::pair<std::string, Rules::Listener> timers[] = {
        {"offers", rotateOffers}, {"subscriptions", accrueSubscriptions}, {"battle_pass", renewBattlePass}};
    for (const auto& [type, timer] : timers) {
        rules.on(signals::kGameStart, timer);
        rules.on(signals::kCheck + type, timer);
    }
    rules.on(signals::kCallDone, handOutShares);
    // Whichever feature holds paid goods back delivers them now.
    rules.command("payment_check", [](Call& call) { call.signal("payment_check"); });
}

} // namespace tw::standin
