// The defence team: three of the player's heroes, whose newcomers cost gold by their power, and the taunt that
// greets attackers.
#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <cmath>
#include <set>

namespace tw::standin {
namespace {

// The exact size of a valid team: a smaller, larger or repeated selection is refused.
constexpr std::size_t kTeamSize = 3;
// Prices are rounded up to a multiple of this, so 101 gold becomes 110 and 110 stays.
constexpr double kPriceStep = 10;

// A coefficient that is absent or not a number gives the fallback, so incomplete settings still
// yield a price.
double coefficient(const Json& coefs, std::string_view key, double fallback = 0) {
    const Json& value = valueAt(coefs, key);
    return value.is_number() ? value.get<double>() : fallback;
}

/// The client's formula, from the coefficients of the game settings.
std::int64_t priceOf(const Call& call, const Json& hero) {
    // Computes (weight * c1 + c2) ^ c3 + c4. The exponent falls back to 1, not 0, which keeps the
    // price proportional to power when it is not set. With weight 50, c1 = 2, c2 = 5 and the
    // others absent, the result is 105, rounded up to 110.
    const Json& coefs = call.data("settings.json", "defenders.cost_coefs");
    const double base =
        double(heroWeight(call, hero)) * coefficient(coefs, "def_cost_c1") + coefficient(coefs, "def_cost_c2");
    const double gold = std::pow(base, coefficient(coefs, "def_cost_c3", 1.0)) + coefficient(coefs, "def_cost_c4");
    return static_cast<std::int64_t>(std::ceil(gold / kPriceStep) * kPriceStep);
}

void setTeam(Call& call) {
    const std::vector<std::string> ids = call.idsArg("team");
    // The set drops duplicates: "1", "1", "2" has three entries but only two distinct heroes, and
    // fails.
    require(ids.size() == kTeamSize && std::set<std::string>(ids.begin(), ids.end()).size() == kTeamSize,
            "team_not_full");
    // Read before the team is overwritten, because members who stay are not charged again.
    std::set<std::string> former;
    for (const Json& member : call.get("defenders.team"))
        former.insert(textAt(member, "id"));

    Json team = Json::array();
    std::int64_t price = 0;
    for (const std::string& id : ids) {
        const Json hero = ownedHero(call, id);
        if (!former.contains(id))
            price += priceOf(call, hero);
        // The entry copies the hero's figures as they stand at this moment.
        team.push_back({{"id", id},
                        {"l", valueAt(hero, "l")},
                        {"enhancement", valueAt(hero, "enhancement")},
                        {"gear_level", valueAt(hero, "gear_level")}});
    }
    // Reordering the same three heroes costs nothing, so no spending takes place.
    if (price > 0)
        spend(call, "gold", price);
    call.set("defenders.team", team);
}

void setMessage(Call& call) {
    const std::string id = call.idArg("message_id");
    const Json& message = call.data("custom_messages.json", "objects." + id);
    const std::string category = textAt(message, "category");
    // A message without a category suits any use; one with a category must be meant for defenders.
    require(message.is_object() && (category.empty() || category == "defenders"), "unknown_message");
    call.set("defenders.message", id);
}

} // namespace

void addDefendersRules(Rules& rules) {
    rules.command("defenders_set_team", setTeam);
    rules.command("defenders_set_message", setMessage);
}

} // namespace tw::standin
