// The mercenary market: while an event runs, players rent their heroes out at a price per battle and hire those of
// others. The rivals' offers are a table of the server's own; at the end of the event the player's heroes have been
// hired by rivals, and what they earned waits as a reward.
#include "standin/features/Mercenary.h"

#include "standin/features/Heroes.h"
#include "standin/features/News.h"
#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"
#include "standin/rules/Rules.h"

#include <cmath>

namespace tw::standin {
namespace {

// The same text is the state path of the running event and the tail of the check signal registered
// in `addMercenaryRules`, so changing it moves both.
constexpr char kEvent[] = "merc_event";
constexpr char kResult[] = "service_mercenary.result";
// An upper bound for the settlement: a hero with fewer battles left is paid for those alone.
constexpr std::int64_t kFightsEachHirerTakes = 2;
constexpr char kRivalHirer[] = "2004";

const Json& settings(const Call& call) {
    return call.data("mercenary.json");
}

// An absent event and one that sleeps are refused alike. `claim` does without this check, because
// the reward is written just before the event is cleared and must stay claimable afterwards.
void requireEvent(const Call& call) {
    require(call.has(kEvent) && textAt(call.get(kEvent), "status") != "sleep", "no_mercenary_event");
}

std::int64_t battleCost(const Call& call) {
    return numberAt(call.data("heroes.json"), "stamina.battle_cost", 1);
}

std::int64_t fightsOf(const Call& call, const std::string& heroId) {
    // Whole battles that full stamina pays for, the rest being dropped: 100 stamina at a cost of
    // 30 gives 3. The lower bound of 1 keeps a cost of zero in the data from dividing by zero.
    return maxStamina(call, heroId) / std::max<std::int64_t>(1, battleCost(call));
}

/// The fair price of a battle of a hero of that weight, and what a holder may ask around it.
struct Terms {
    // Kept with its fraction, while the two bounds below are whole prices and both allowed.
    double fair = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
};

Terms termsFor(const Call& call, std::int64_t weight) {
    const Json& coefs = valueAt(settings(call), "merc_coefs");
    // The price is hire_1 * weight ^ hire_2 + hire_3, where a missing coefficient counts as 0.
    const double fair = coefs.value("hire_1", 0.0) * std::pow(static_cast<double>(weight), coefs.value("hire_2", 0.0)) +
                        coefs.value("hire_3", 0.0);
    const Json& range = valueAt(settings(call), "holder_coef_range");
    // Rounding outwards widens the range to whole prices. A fair price of 10.5 with coefficients
    // 0.5 and 1.5 gives 5.25 and 15.75, hence 5 to 16.
    return {fair, static_cast<std::int64_t>(std::floor(fair * range.at(0).get<double>())),
            static_cast<std::int64_t>(std::ceil(fair * range.at(1).get<double>()))};
}

/// The lightest market whose heroes may weigh so much.
std::string marketFor(const Call& call, std::int64_t weight) {
    // The lower bound belongs to the market and the upper one does not, so with bounds of 0 to 100
    // and 100 to null a weight of exactly 100 falls in the second. Null means no upper bound. The
    // first match in iteration order wins, and a weight that fits nowhere gives an empty id.
    for (const auto& [id, market] : valueAt(settings(call), "markets").items()) {
        const Json& bounds = valueAt(market, "hero_reqs");
        const bool belowTop = bounds.at(1).is_null() || weight < bounds.at(1).get<std::int64_t>();
        if (weight >= bounds.at(0).get<std::int64_t>() && belowTop)
            return id;
    }
    return "";
}

// The rivals' offers

const Json& offersOf(const Call& call, const std::string& market) {
    return valueAt(call.serverData("mercenary_offers.json"), market);
}

/// Battles still to hire, which hires take down; kept in the server's notes.
std::int64_t battlesLeft(Call& call, const Json& offer) {
    // The key must be built exactly as `hire` builds it when it counts. Looking it up in the notes
    // creates a null entry for an offer not hired before, which is why the value is tested for
    // being a number and `call` is not const. An offer of 5 battles with 2 taken leaves 3.
    const std::string key = textAt(offer, "holder_id") + ':' + textAt(valueAt(offer, "hero"), "id");
    const Json& taken = call.notes()["merc_hired"][key];
    return numberAt(offer, "battles_left") - (taken.is_number() ? taken.get<std::int64_t>() : 0);
}

// Offers describe their hero in the short form that `makeHero` completes. The id is written into
// the record because `listToRent` reads it back from there.
Json offerHero(const Call& call, const Json& offer) {
    const Json& known = valueAt(offer, "hero");
    Json hero = makeHero(call, textAt(known, "id"), known);
    hero["id"] = textAt(known, "id");
    return hero;
}

// Scans the markets one by one and returns a pointer into the server's table, or null when no
// offer fits; `market` may be null if the caller has no use for it. Holder and hero together
// identify an offer, as they do in the notes, so the first match is taken.
const Json* findOffer(const Call& call, const std::string& holder, const std::string& heroId, std::string* market) {
    for (const auto& [id, offers] : call.serverData("mercenary_offers.json").items()) {
        for (const Json& offer : offers) {
            if (textAt(offer, "holder_id") == holder && textAt(valueAt(offer, "hero"), "id") == heroId) {
                if (market)
                    *market = id;
                return &offer;
            }
        }
    }
    return nullptr;
}

void listToRent(Call& call) {
    requireEvent(call);
    const std::string market = call.idArg("market_ident");
    Json listing = Json::object();
    for (const Json& offer : offersOf(call, market)) {
        const Json hero = offerHero(call, offer);
        // All that the list shows is packed into the key, as holder, hero, weight, price and
        // level, and the value 1 carries nothing. Holder 7 renting out hero "h" of weight 1200 and
        // level 3 for 15 becomes "7:h:1200:15:3".
        const std::string key =
            textAt(offer, "holder_id") + ':' + textAt(hero, "id") + ':' + std::to_string(heroWeight(call, hero)) + ':' +
            std::to_string(numberAt(offer, "rent_price")) + ':' + std::to_string(numberAt(hero, "l"));
        listing[key] = 1;
    }
    call.set("mercenary.markets." + market, {{"list_to_rent", listing}});
}

void getInfo(Call& call) {
    requireEvent(call);
    for (const Json& entry : call.arg("mercs")) {
        // The client may send the holder as text or as a number; both become text here, since
        // offers, notes and state paths are keyed by text.
        const std::string holder = textAt(entry, "holder_id").empty() ? std::to_string(numberAt(entry, "holder_id"))
                                                                      : textAt(entry, "holder_id");
        const std::string heroId = textAt(entry, "hero_id");
        std::string market;
        const Json* offer = findOffer(call, holder, heroId, &market);
        require(offer != nullptr, "unknown_mercenary");
        const Json hero = offerHero(call, *offer);
        // The range comes from the hero's weight, independently of the price that the offer asks.
        const Terms terms = termsFor(call, heroWeight(call, hero));
        call.set("mercenary.merc_info." + holder + '.' + heroId, {{"market", market},
                                                                  {"hero", hero},
                                                                  {"price_range", {terms.least, terms.most}},
                                                                  {"battles_left", battlesLeft(call, *offer)},
                                                                  {"rent_price", numberAt(*offer, "rent_price")}});
    }
}

// The player's own heroes

Json rentableHero(const Call& call, const std::string& heroId) {
    const Json hero = ownedHero(call, heroId);
    // A record without a status counts as available. The status "serve", set by `rent`, is refused
    // here, so a hero cannot be rented out twice at once.
    require(textAt(hero, "status", "available") == "available", "hero_busy");
    return hero;
}

// A quotation that leaves the hero and the event as they are. `rent` works out the terms again
// from the hero's weight at that time, so a price quoted earlier binds nobody.
void prepare(Call& call) {
    requireEvent(call);
    const std::string heroId = call.idArg("hero_id");
    const Terms terms = termsFor(call, heroWeight(call, rentableHero(call, heroId)));
    call.renameEvent("merc_prepare");
    call.set(kResult,
             {{"status", "success"}, {"res", {{"price", terms.fair}, {"price_range", {terms.least, terms.most}}}}});
}

void requireWithin(const Terms& terms, std::int64_t price) {
    require(price >= terms.least && price <= terms.most, "wrong_price");
}

// Every check comes before the first write, so a refusal leaves neither a listing without a
// serving hero nor the reverse.
void rent(Call& call) {
    requireEvent(call);
    const std::string heroId = call.idArg("hero_id");
    const Json hero = rentableHero(call, heroId);
    // Full stamina is demanded because `fightsOf` counts the battles on offer from the maximum,
    // not from what the hero has at the moment.
    require(numberAt(hero, "stamina") >= maxStamina(call, heroId), "not_enough_stamina");
    const Json event = call.get(kEvent);
    // With a limit of 3, the third hero passes (2 < 3) and the fourth is refused.
    require(static_cast<std::int64_t>(valueAt(event, "rent_list").size()) < numberAt(event, "rent_limit"),
            "rent_limit_reached");
    const std::int64_t weight = heroWeight(call, hero);
    const Terms terms = termsFor(call, weight);
    const std::int64_t price = call.numberArg("user_price");
    requireWithin(terms, price);
    // The hero and the price range are stored as they are now. `changePrice` and the settlement
    // read this entry, so a later change of the hero's weight does not move the range.
    call.set(std::string(kEvent) + ".rent_list." + heroId, {{"market", marketFor(call, weight)},
                                                            {"hero", hero},
                                                            {"price_range", {terms.least, terms.most}},
                                                            {"battles_left", fightsOf(call, heroId)},
                                                            {"rent_price", price}});
    // The hero stays in service until `finishMercenaryEvent` sets the status back.
    call.set(heroPath(heroId) + ".status", "serve");
}

void changePrice(Call& call) {
    requireEvent(call);
    const std::string heroId = call.idArg("hero_id");
    const std::string path = std::string(kEvent) + ".rent_list." + heroId;
    const Json rented = call.get(path);
    require(rented.is_object(), "hero_not_rented");
    // The range fixed when the hero was rented out applies, both ends included.
    const Json& range = valueAt(rented, "price_range");
    const std::int64_t price = call.numberArg("user_price");
    require(price >= range.at(0).get<std::int64_t>() && price <= range.at(1).get<std::int64_t>(), "wrong_price");
    call.set(path + ".rent_price", price);
}

void answerHire(Call& call, const std::string& status, const std::string& message = {}) {
    call.renameEvent("merc_hire");
    Json result = {{"status", status}};
    if (!message.empty())
        result["message"] = message;
    call.set(kResult, result);
}

/// What the client learns of a refused hire goes in the answer, as the market's own result, and costs nothing.
void hire(Call& call) {
    // Failed conditions of the event are refused outright, while a lack of battles or an outdated
    // price is answered and returned from. Both kinds come before `spend`, and the bookkeeping
    // follows it.
    requireEvent(call);
    const std::string holder = call.textArg("holder_id");
    const std::string heroId = call.idArg("hero_id");
    const std::int64_t count = call.numberArg("count");
    const Json* offer = findOffer(call, holder, heroId, nullptr);
    require(offer != nullptr, "unknown_mercenary");
    const Json event = call.get(kEvent);
    // The limit counts hires, not battles: hiring three battles at once adds 1 to "hired".
    require(numberAt(event, "hired") < numberAt(event, "hire_limit"), "hire_limit_reached");
    // A count below 1 gets the same answer as a lack of battles. Without that test a negative
    // count would turn the price negative and add battles to the offer.
    if (count < 1 || battlesLeft(call, *offer) < count) {
        answerHire(call, "error", "none_battles");
        return;
    }
    // The unit price is cut to whole pearls before it is multiplied.
    const std::int64_t price = count * static_cast<std::int64_t>(offer->value("rent_price", 0.0));
    // The client must name the same total, cut in the same way: three battles at 12.9 cost 36, not
    // 38.
    if (call.numberArg("price") != price) {
        answerHire(call, "error", "wrong_price");
        return;
    }
    spend(call, "premium", price);
    Json hero = offerHero(call, *offer);
    // The hired hero gets stamina for the paid battles and no more: 3 battles at a cost of 10 make
    // 30.
    hero["stamina"] = count * battleCost(call);
    hero["expired_at"] = numberAt(event, "expired_at");
    // The event's id is part of the key, which keeps hires of the same hero in different events
    // apart.
    call.set("mercs." + std::to_string(numberAt(event, "id")) + ':' + holder + ':' + heroId, hero);
    call.add(std::string(kEvent) + ".hired", 1);
    Json& taken = call.notes()["merc_hired"][holder + ':' + heroId];
    taken = (taken.is_number() ? taken.get<std::int64_t>() : 0) + count;
    // This has to follow the update of the notes, because `battlesLeft` subtracts what they hold.
    call.set("mercenary.merc_info." + holder + '.' + heroId + ".battles_left", battlesLeft(call, *offer));
    answerHire(call, "success");
}

void claim(Call& call) {
    const Json reward = call.get("merc_reward");
    // An event id of 0 marks a reward as claimed. It is written after the grant below, so a second
    // claim ends here.
    require(reward.is_object() && numberAt(reward, "event_id") != 0, "nothing_to_claim");
    const Json paid = valueAt(reward, "reward");
    grant(call, paid);
    call.set("merc_reward", {{"event_id", 0}});
    closeRewardNews(call, "mercenary", paid);
}

// The event is over from the very second of "expired_at". Without an event this does nothing, so
// it can run on any number of signals.
void finishIfOver(Call& call, const Json&) {
    if (call.has(kEvent) && numberAt(call.get(kEvent), "expired_at") <= call.now())
        finishMercenaryEvent(call);
}

} // namespace

void finishMercenaryEvent(Call& call) {
    const Json event = call.get(kEvent);
    // A second call finds no event and returns, which keeps the earnings from being written twice.
    if (!event.is_object())
        return;
    // Its own packet, which the client reads as the news that the event is over.
    call.push("mercenary_event_data");
    const double share = valueAt(settings(call), "reward_coef").get<double>();
    std::int64_t earned = 0;
    Json detail = Json::object();
    for (const auto& [heroId, rented] : valueAt(event, "rent_list").items()) {
        // With 5 battles left, a price of 15 and a share of 0.75, the hero earns 2 * 15 * 0.75 =
        // 22.5. The detail keeps the fraction, while the total takes 23: each hero is rounded up
        // alone, so two such heroes bring 46 rather than 45.
        const std::int64_t fights = std::min(kFightsEachHirerTakes, numberAt(rented, "battles_left"));
        const double reward = static_cast<double>(fights) * rented.value("rent_price", 0.0) * share;
        detail[heroId] = {{kRivalHirer, {{"count", fights}, {"hire_reward", reward}}}};
        earned += static_cast<std::int64_t>(std::ceil(reward));
        // A hero no longer in the player's state is still paid for, but gets no status, which
        // would otherwise create a stray record.
        if (call.has(heroPath(heroId)))
            call.set(heroPath(heroId) + ".status", "available");
    }
    // Written even when nothing was earned; only the news below depends on the sum. The commission
    // is rounded because the subtraction is inexact: a share of 0.9 gives slightly less than 10,
    // which a plain cut would turn into 9.
    call.set("merc_reward", {{"event_id", numberAt(event, "id")},
                             {"reward", Json::array({Json::array({"premium", earned})})},
                             {"hire_count", static_cast<std::int64_t>(detail.size())},
                             {"comission", static_cast<std::int64_t>(std::lround((1 - share) * 100))},
                             {"reward_detail", Json::array({detail})}});
    if (earned > 0)
        postRewardNews(call, "mercenary", Json::array({Json::array({"premium", earned})}));
    call.clear(kEvent);
}

void addMercenaryRules(Rules& rules) {
    rules.command("mercenary_list_to_rent", listToRent);
    rules.command("mercenary_get_info", getInfo);
    rules.command("mercenary_prepare", prepare);
    rules.command("mercenary_rent", rent);
    rules.command("mercenary_change_price", changePrice);
    rules.command("mercenary_hire", hire);
    rules.command("mercenary_claim_reward", claim);
    // The start of the game catches an event that ran out while the player was away, and the check
    // signal one that ends during play.
    rules.on(signals::kGameStart, finishIfOver);
    rules.on(std::string(signals::kCheck) + kEvent, finishIfOver);
}

} // namespace tw::standin
