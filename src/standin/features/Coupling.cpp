// The pair event: the player names two of their heroes, the server answers with the cards that this pair may bring
// back, and a pair that is sent stays away for its time, or less for premium. The cards are drawn when it returns
// (see HeroTimers.cpp) and wait in "reward" to be claimed.

#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <cmath>

namespace tw::standin {
namespace {

constexpr char kEvent[] = "scheduler_events.coupling";
constexpr char kSettings[] = "coupling.json";

std::string eventPath(const std::string& part) {
    return std::string(kEvent) + "." + part;
}

void requireRunning(const Call& call) {
    require(call.has(kEvent), "coupling_not_found");
    require(call.text(eventPath("status")) == "run" && call.number(eventPath("expired_at")) > call.now(),
            "coupling_over");
}

bool isPairAway(const Call& call) {
    return !valueAt(call.get(eventPath("sended")), "pair").empty();
}

/// [hero id, chance, cards], all as text; an unknown card has no hero id.
Json cardsOf(const Call& call, const std::vector<std::string>& pair) {
    Json cards = Json::array();
    for (const Json& card : call.serverData(kSettings, "cards")) {
        const std::string from = textAt(card, "from");
        const std::string hero = from == "first" ? pair[0] : from == "second" ? pair[1] : std::string();
        cards.push_back(Json::array({hero, textAt(card, "chance"), textAt(card, "count")}));
    }
    return cards;
}

void preparePair(Call& call) {
    requireRunning(call);
    const std::vector<std::string> pair = call.idsArg("pair");
    require(pair.size() == 2 && pair[0] != pair[1], "bad_argument_pair");
    for (const std::string& hero : pair) {
        ownedHero(call, hero);
    }
    const Json& settings = call.serverData(kSettings);
    call.set(eventPath("pairs." + pair[0] + "_" + pair[1]), {{"pair", pair},
                                                             {"reward", cardsOf(call, pair)},
                                                             {"coupling_time", numberAt(settings, "coupling_time")},
                                                             {"skip_cost", settings.value("skip_cost", 0.0)}});
}

void sendPair(Call& call) {
    requireRunning(call);
    const std::string key = call.idArg("key");
    const Json pair = call.get(eventPath("pairs." + key));
    require(pair.is_object(), "coupling_pair_not_prepared");
    require(!isPairAway(call) && !call.has(eventPath("reward.reward")), "coupling_pair_away");
    const std::int64_t duration = numberAt(pair, "coupling_time");
    call.set(eventPath("sended"), {{"ending_at", call.now() + duration},
                                   {"reward", valueAt(pair, "reward")},
                                   {"key", key},
                                   {"pair", valueAt(pair, "pair")},
                                   {"duration", duration},
                                   {"skip_cost", pair.value("skip_cost", 0.0)}});
}

/// The whole seconds left, each at the pair's rate, rounded up and never below one.
std::int64_t skipPrice(const Call& call, const Json& sent) {
    const std::int64_t left = std::max<std::int64_t>(0, numberAt(sent, "ending_at") - call.now());
    const double price = std::ceil(static_cast<double>(left) * sent.value("skip_cost", 0.0));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(price));
}

void skipPairing(Call& call) {
    require(call.has(kEvent), "coupling_not_found");
    const Json sent = call.get(eventPath("sended"));
    require(isPairAway(call) && numberAt(sent, "ending_at") > call.now(), "coupling_nothing_to_skip");
    spend(call, "premium", skipPrice(call, sent));
    call.set(eventPath("sended.ending_at"), call.now());
    call.signal(std::string(signals::kCheck) + "coupling");
}

void claimCards(Call& call) {
    require(call.has(eventPath("reward.reward")), "coupling_nothing_to_claim");
    grant(call, call.get(eventPath("reward.reward")));
    call.clear(eventPath("reward"));
    call.clear(eventPath("sended"));
}

} // namespace

void addCouplingRules(Rules& rules) {
    rules.command("coupling_prepare", preparePair);
    rules.command("coupling_send", sendPair);
    rules.command("coupling_skip", skipPairing);
    rules.command("coupling_claim", claimCards);
}

} // namespace tw::standin
