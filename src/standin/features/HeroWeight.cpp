/*
 * Turns a hero's record into one number, the weight, from level, enhancement, gear, gems and the
 * first skill book. Attributes of worn items are summed by parameter and then combined with the
 * hero's own values and the coefficients in the content data. Nothing is written here: Heroes.cpp
 * adds the results up into the collection weight, and HeroTimers.cpp compares them with a task's
 * required weight.
 */
#include "standin/features/Heroes.h"

#include <cmath>
#include <map>

namespace tw::standin {
namespace {

constexpr double kInitiativeWorth = 0.5 / 14;

double realAt(const Json& root, std::string_view path, double fallback = 0) {
    const Json& value = valueAt(root, path);
    return value.is_number() ? value.get<double>() : fallback;
}

/// What attributes add up to, by parameter ("hp", "d", "crit").
using Bonuses = std::map<std::string, double>;

void addAttributes(Bonuses& bonuses, const Json& tier) {
    for (const Json& attribute : valueAt(tier, "attributes"))
        bonuses[textAt(attribute, "param")] += realAt(attribute, "value");
}

std::vector<Json> wornTiers(const Call& call, const Json& slots) {
    std::vector<Json> tiers;
    for (const Json& slot : slots) {
        const std::string path = "items." + textAt(slot, "item_id") + ".tier." + valueAt(slot, "tier").dump();
        if (numberAt(slot, "equipped") == 1)
            tiers.push_back(call.data("gear.json", path));
    }
    return tiers;
}

Bonuses wornBonuses(const Call& call, const Json& slots) {
    Bonuses bonuses;
    for (const Json& tier : wornTiers(call, slots))
        addAttributes(bonuses, tier);
    return bonuses;
}

} // namespace

std::int64_t heroWeight(const Call& call, const Json& hero) {
    const std::string id = textAt(hero, "id");
    const Json& base = heroTemplate(call, id).at("parameters");
    const std::int64_t level = numberAt(hero, "l");
    // Levels 0 and 1 both use the base parameters; from level 2 on the level is the index into
    // "levels".
    const Json& grade = level < 2 ? base : heroTemplate(call, id).at("levels").at(static_cast<std::size_t>(level));
    const std::int64_t enhancement = numberAt(hero, "enhancement");

    Bonuses gear = wornBonuses(call, valueAt(hero, "gear"));
    const std::string gearLevel = std::to_string(numberAt(hero, "gear_level"));
    addAttributes(gear, call.data("heroes_gear.json", "heroes." + id + ".tier." + gearLevel));
    Bonuses gems = wornBonuses(call, valueAt(hero, "gems"));
    const std::vector<Json> books = wornTiers(call, valueAt(hero, "skillbooks"));
    // A bare hero takes the listed weight as it stands. This test must come before the terms
    // below, since gear[name] and gems[name] insert a zero for a missing name and the maps would
    // no longer be empty.
    if (gear.empty() && gems.empty() && books.empty() && enhancement == 0)
        return static_cast<std::int64_t>(std::ceil(realAt(grade, "weight")));

    const Json& catalogue = call.data("heroes.json");
    const Json book = books.empty() ? Json() : valueAt(books.front(), "w_params");
    const std::string factorPath = "enhance.level_" + std::to_string(enhancement) + ".coef_by_level.";
    // Rounding to float changes the last digits of the factor, which can tip the final ceil to
    // another whole number.
    const double factor = static_cast<float>(realAt(catalogue, factorPath + std::to_string(level), 1));
    const auto coefficient = [&](const std::string& name) {
        return realAt(base, "w_coef_" + name) * realAt(book, "w_coef_" + name, 1);
    };
    // Gear adds points and gems add a fraction. With coefficient 4, own value 100, factor 1,
    // "w_coef_a" 1, gear 20 and gems 0.1, scale is 2, own is 200, and the term is 2 * 220 * 1.1 =
    // 484.
    const auto term = [&](const std::string& name) {
        const double scale = std::sqrt(coefficient(name));
        const double own = factor * realAt(grade, name) * scale / std::sqrt(realAt(base, "w_coef_a", 1));
        return scale * ((own + gear[name]) * (gems[name] + 1));
    };
    const double critChance = realAt(grade, "crit") + gear["crit"];
    const double crit = coefficient("crit") * (critChance * (realAt(base, "crit_k") - 1) + 1);
    const double speed = realAt(base, "w_coef_pr") + realAt(book, "w_coef_pr") + realAt(base, "pr");
    const double product = term("hp") * term("d") * crit * ((speed - 1) * kInitiativeWorth + 1);
    return static_cast<std::int64_t>(std::ceil(product / realAt(catalogue, "default_params.w_const", 1)));
}

} // namespace tw::standin
