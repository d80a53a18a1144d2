// Disassembly, which the protocol calls "devour": one hero's cards are poured into another, at a price that the
// server quotes for the pair first.
#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kCardsPerLevel = 10;
constexpr std::int64_t kGoldPerCard = 40;

std::string pairPath(const std::string& receiver, const std::string& victim) {
    return "heroes.devoured." + receiver + ':' + victim;
}

/// What the victim is worth to the receiver, in cards.
std::int64_t cardsOf(const Json& victim) {
    return numberAt(victim, "exp") + numberAt(victim, "l") * kCardsPerLevel;
}

/// Heroes that are away, lent out or defending are not to be consumed.
void requireFreeVictim(const Call& call, const std::string& victim) {
    const Json hero = ownedHero(call, victim);
    const std::string status = textAt(hero, "status", "available");
    require(status == "available" || status == "recovery", "hero_busy");
    // Kept by name: the loop reads into it, and a temporary would be gone before the first step.
    const Json defenders = call.get("defenders");
    for (const Json& defender : valueAt(defenders, "team")) {
        require(!(defender.is_string() && defender == victim), "hero_busy");
    }
}

struct Pair {
    std::string receiver;
    std::string victim;
};

Pair pairOf(const Call& call) {
    Pair pair{call.idArg("hero"), call.idArg("victim")};
    require(pair.receiver != pair.victim, "bad_argument_victim");
    ownedHero(call, pair.receiver);
    requireFreeVictim(call, pair.victim);
    return pair;
}

void quote(Call& call) {
    const Pair pair = pairOf(call);
    const std::int64_t cards = cardsOf(ownedHero(call, pair.victim));
    const Json terms = {{"count", cards}, {"price", Json::array({Json::array({"gold", cards * kGoldPerCard})})}};
    // Written whole every time, so that the client always sees "heroes.devoured" change.
    call.set(pairPath(pair.receiver, pair.victim), terms);
}

void devour(Call& call) {
    const Pair pair = pairOf(call);
    const Json terms = call.get(pairPath(pair.receiver, pair.victim));
    require(terms.is_object(), "not_quoted");
    pay(call, valueAt(terms, "price"));
    giveHeroCards(call, pair.receiver, numberAt(terms, "count"));
    call.merge(heroPath(pair.victim), {{"status", "open"}, {"l", 0}, {"exp", 0}});
    updateHeroAvatar(call, pair.victim);
    call.remove("heroes.devoured." + pair.receiver + ':' + pair.victim);
    Json team = call.get("heroes.team");
    if (const auto place = std::find(team.begin(), team.end(), pair.victim); place != team.end()) {
        team.erase(place);
        call.set("heroes.team", team);
    }
    updateCollectionWeight(call);
}

} // namespace

void addDisassemblyRules(Rules& rules) {
    rules.command("devour_prepare", quote);
    rules.command("devour_hero", devour);
}

} // namespace tw::standin
