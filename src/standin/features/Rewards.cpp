/*
 * Takes prices from the player's document and puts rewards into it. A price goes entry by entry to
 * takeItems or spend, which check the balance before they lower it; a reward goes entry by entry
 * to the branch of grantEntry that fits its name, or out as a signal. The VIP bonus is worked into
 * a copy of the rewards before they are granted. Experience is only added up during a call, and
 * raiseLevel turns it into levels when the call is done, granting through the same path.
 */
#include "standin/features/Rewards.h"

#include "standin/features/Heroes.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <cmath>

namespace tw::standin {
namespace {

/// The currencies that the VIP bonus raises.
const std::string kVipCurrencies[] = {"premium", "gold"};
/// Keeps a product that float arithmetic puts a hair above a whole number on it, as the client's panels do.
constexpr float kRoundingSlack = 0.001f;

// The bonus is a fraction, such as 0.1 for a tenth more; a track without one adds nothing.
float currencyBonus(const Call& call, const std::string& track) {
    const Json bonus = call.get("vip_status.bonus_data." + track + ".currency_bonus");
    return bonus.is_number() ? bonus.get<float>() : 0;
}

/// The same single-precision steps as the client's reward panels, so that both sides land on the same whole number.
std::int64_t raise(std::int64_t amount, float factor, VipRounding rounding) {
    const float scaled = static_cast<float>(amount) * factor;
    // 50 raised by 1.15 is 57.5 and becomes 58, while a product of 55.0005 stays at 55 thanks to
    // the slack.
    if (rounding == VipRounding::Up)
        return static_cast<std::int64_t>(std::ceil(scaled - kRoundingSlack));
    // The fraction is dropped before the step to tens: 57.5 becomes 57, then 5.7, then 6, and so
    // 60, but 60.9 stays at 60.
    const float tens = static_cast<float>(static_cast<std::int64_t>(scaled)) / 10;
    return 10 * static_cast<std::int64_t>(std::ceil(tens - kRoundingSlack));
}

// The total experience that a level asks for, not the distance from the level before; raiseLevel
// never subtracts any. The division by 6 leaves no remainder, and the steps are 0, 2 and 7 for
// levels 2, 3 and 4. With a base of 100 and a step of 10, level 4 needs 7 * 10 + 3 * 100 = 370,
// unless "override.4" names another number.
std::int64_t expForLevel(const Call& call, std::int64_t level) {
    const Json& curve = call.data("settings.json", "user_exp");
    const std::int64_t steps = (level * level * level - 7 * level) / 6 + 1;
    const std::int64_t regular = numberAt(curve, "step") * steps + numberAt(curve, "base") * (level - 1);
    return numberAt(curve, "override." + std::to_string(level), regular);
}

/// Pushed apart from the answer, or the client would count the level's reward as part of the command's own as well.
void raiseLevel(Call& call, const Json&) {
    // One call may bring several levels. Experience is read anew each round, so what a level's own
    // reward adds counts for the next; a level without an entry in autolevel.json ends the climb.
    for (std::int64_t level = call.number("level") + 1;; ++level) {
        const Json& entry = call.data("autolevel.json", std::to_string(level));
        if (entry.is_null() || call.number("exp") < expForLevel(call, level))
            return;
        call.push("level_up");
        // Set before the rewards and the signal, so that whoever answers them reads the new level.
        call.set("level", level);
        grant(call, valueAt(entry, "rewards"));
        call.signal("level_up", {{"level", level}});
    }
}

// The order of the branches matters: any name the document holds under "wealth" is a currency,
// whatever follows below. "gems" and "skillbook" entries carry the item at index 2 and the tier at
// index 3, and give one piece. A name that neither a branch nor a listening feature takes is an
// error, not a refusal to the player.
void grantEntry(Call& call, const Json& entry) {
    const std::string kind = entry.at(0);
    if (kind == "exp")
        call.add("exp", entry.at(1));
    else if (call.has("wealth." + kind))
        call.add("wealth." + kind, entry.at(1));
    else if (kind == "hero_exp")
        giveHeroCards(call, entry.at(1), entry.at(2));
    else if (kind == "inventory")
        call.add(inventoryPath(entry.at(1)), entry.at(2));
    else if (kind == "gems" || kind == "skillbook")
        call.add(inventoryPath(gearId(entry.at(2), entry.at(3))), 1);
    else if (kind == "avatar")
        call.set("avatar.available." + entry.at(1).get<std::string>(), 1);
    else if (!call.signal("reward/" + kind, entry))
        throw std::runtime_error("No feature grants " + toText(entry));
}

} // namespace

void pay(Call& call, const Json& price, std::int64_t times) {
    // A null price has no entries, so nothing is taken. For [["gold", 50], ["inventory",
    // "gem_ruby:1", 2]] and three times, 150 gold and 6 gems go.
    for (const Json& entry : price) {
        if (entry.at(0) == "inventory")
            takeItems(call, entry.at(1), entry.at(2).get<std::int64_t>() * times);
        else
            spend(call, entry.at(0), entry.at(1).get<std::int64_t>() * times);
    }
}

void spend(Call& call, const std::string& currency, std::int64_t amount) {
    // A negative amount would pass the check of the balance and then add money.
    require(amount >= 0, "bad_price");
    require(call.number("wealth." + currency) >= amount, "not_enough_" + currency);
    call.add("wealth." + currency, -amount);
    // Raised after the deduction, so listeners hear only of spending that went through. Items
    // taken by takeItems raise no such signal.
    call.signal("spent", {{"currency", currency}, {"amount", amount}});
}

void grant(Call& call, const Json& rewards) {
    for (const Json& entry : rewards)
        grantEntry(call, entry);
}

Json withVipBonus(const Call& call, const Json& rewards, VipRounding rounding) {
    // The tracks add up rather than multiply: 0.1 and 0.05 make 1.15. Keep the order of the
    // additions, as single precision can round another order differently.
    const float factor = (currencyBonus(call, "collection") + 1) + currencyBonus(call, "payments");
    Json raised = rewards.is_array() ? rewards : Json::array();
    for (Json& entry : raised) {
        // Only a plain pair with a whole amount is raised, such as ["gold", 50]; every other entry
        // passes through unchanged.
        const bool isCurrency =
            entry.is_array() && entry.size() == 2 && entry[1].is_number_integer() &&
            std::find(std::begin(kVipCurrencies), std::end(kVipCurrencies), entry[0]) != std::end(kVipCurrencies);
        if (isCurrency)
            entry[1] = raise(entry[1].get<std::int64_t>(), factor, rounding);
    }
    return raised;
}

void grantWithVipBonus(Call& call, const Json& rewards, VipRounding rounding) {
    grant(call, withVipBonus(call, rewards, rounding));
}

std::string gearId(const std::string& item, std::int64_t tier) {
    return item + ':' + std::to_string(tier);
}

std::string inventoryPath(const std::string& itemId) {
    const bool isGear = itemId.find(':') != std::string::npos;
    // The colon that gearId writes is what marks gear here. "stamina_free_skip" is the one
    // consumable known by name, so another would be counted as a booster until it is added.
    const std::string kind = isGear ? "gear" : itemId == "stamina_free_skip" ? "consumable" : "booster";
    return "inventory.by_type." + kind + '.' + itemId;
}

void takeItems(Call& call, const std::string& itemId, std::int64_t count) {
    // As in spend, a negative count is refused because it would add items.
    require(count >= 0 && call.number(inventoryPath(itemId)) >= count, "not_enough_items");
    call.add(inventoryPath(itemId), -count);
}

void addRewardsRules(Rules& rules) {
    rules.on(signals::kCallDone, raiseLevel);
}

} // namespace tw::standin
