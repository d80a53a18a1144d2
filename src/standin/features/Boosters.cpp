// Opening a booster that lies in the inventory: hero cards rolled by rarity, an item bag's gear, or a fixed reward.
#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <cmath>
#include <map>

namespace tw::standin {
namespace {

/// Cards by hero, in the order in which the heroes were drawn.
using Draw = std::vector<std::pair<std::string, std::int64_t>>;

int rollBetween(Call& call, const Json& range) {
    const int low = range.at(0).get<int>();
    return call.random(low, range.size() > 1 ? range.at(1).get<int>() : low);
}

bool happens(Call& call, const Json& drop) {
    constexpr int kPercent = 100;
    const double probability = drop.value("probability", 1.0);
    return call.random(1, kPercent) <= static_cast<int>(probability * kPercent);
}

std::vector<std::string> heroesOfRarity(const Call& call, const std::string& rarity) {
    std::vector<std::string> found;
    for (const Json& id : valueAt(call.data("heroes.json"), "list")) {
        if (textAt(heroTemplate(call, id), "rarity") == rarity)
            found.push_back(id);
    }
    return found;
}

void addCards(Draw& draw, const std::string& hero, std::int64_t cards) {
    for (auto& [id, count] : draw) {
        if (id == hero) {
            count += cards;
            return;
        }
    }
    draw.emplace_back(hero, cards);
}

/// A drop's cards are shared out among a few heroes of its rarity.
void rollDrop(Call& call, const Json& drop, Draw& draw) {
    if (!happens(call, drop))
        return;
    const Json& hero = valueAt(drop, "hero");
    const std::vector<std::string> candidates = heroesOfRarity(call, textAt(hero, "hero_id.column_name"));
    if (candidates.empty())
        return;
    std::int64_t cards = rollBetween(call, valueAt(drop, "amount"));
    const int heroes = std::max(1, rollBetween(call, valueAt(hero, "amount")));
    for (int index = 0; index < heroes && cards > 0; ++index) {
        const std::string& id = candidates.at(call.random(0, static_cast<int>(candidates.size()) - 1));
        const std::int64_t share = index + 1 == heroes ? cards : std::max<std::int64_t>(1, cards / 2);
        addCards(draw, id, share);
        cards -= share;
    }
}

Draw rollHeroes(Call& call, const Json& booster) {
    Draw draw;
    for (const Json& drop : valueAt(booster, "all_of"))
        rollDrop(call, drop, draw);
    const Json& oneOf = valueAt(booster, "one_of");
    if (oneOf.is_object() && !oneOf.empty()) {
        std::vector<const Json*> choices;
        for (const Json& drop : oneOf)
            choices.push_back(&drop);
        rollDrop(call, *choices.at(call.random(0, static_cast<int>(choices.size()) - 1)), draw);
    }
    return draw;
}

/// The share of extra cards that the chest opening's badge shows: the VIP status's card bonus and the ship's card
/// buff at its level, as the client adds them.
float cardBonus(const Call& call) {
    const Json vip = call.get("vip_status.card_bonus");
    float bonus = vip.is_number() ? vip.get<float>() : 0;
    const Json level = call.get("tech_tree.buffs.ship_card_buff.current_lvl");
    const Json& levels = valueAt(call.data("buffs.json"), "objects.ship_card_buff.card_levels");
    if (level.is_number_integer() && levels.is_array() && level.get<std::int64_t>() >= 0 &&
        level.get<std::size_t>() < levels.size())
        bonus += levels.at(level.get<std::size_t>()).get<float>();
    return bonus;
}

/// Gains of known heroes go out as "+exp"; new heroes arrive whole under "+by_id", their "exp" being the gain. A card
/// bonus adds its cards to each hero's draw, and the answer tells them apart ("base_exp" and "bonus_exp") for the
/// opening to show both. The two stay in the hero's record, where nothing reads them but the opening's answer.
void giveDraw(Call& call, const Draw& draw) {
    const float bonus = cardBonus(call);
    Json added = Json::object();
    for (const auto& [id, base] : draw) {
        const auto extra = static_cast<std::int64_t>(std::lround(static_cast<float>(base) * bonus));
        const std::int64_t cards = base + extra;
        if (call.has(heroPath(id))) {
            call.add(heroPath(id) + ".exp", cards);
            if (extra > 0)
                call.write({{"heroes", {{"by_id", {{id, {{"base_exp", base}, {"bonus_exp", extra}}}}}}}});
        } else {
            Json hero = makeHero(call, id, {{"exp", cards}});
            if (extra > 0) {
                hero["base_exp"] = base;
                hero["bonus_exp"] = extra;
            }
            added[id] = hero;
        }
    }
    if (!added.empty())
        call.write({{"heroes", {{"+by_id", added}}}});
}

/// An item bag holds pieces of gear of the tiers it lists.
void giveGear(Call& call, const Json& booster) {
    std::vector<std::string> items;
    for (const auto& [id, item] : call.data("gear.json", "items").items()) {
        if (textAt(item, "type", "gear_item") == "gear_item")
            items.push_back(id);
    }
    const Json& tiers = valueAt(booster, "client.available_item_tiers");
    require(!items.empty() && tiers.is_array() && !tiers.empty(), "empty_booster");
    const int pieces = rollBetween(call, valueAt(valueAt(booster, "all_of").at(0), "amount"));
    for (int piece = 0; piece < pieces; ++piece) {
        const std::string& item = items.at(call.random(0, static_cast<int>(items.size()) - 1));
        const std::int64_t tier = tiers.at(call.random(0, static_cast<int>(tiers.size()) - 1));
        grant(call, Json::array({Json::array({"inventory", item + ':' + std::to_string(tier), 1})}));
    }
}

/// The catalogue is a folder of files, each holding several boosters.
const Json& boosterData(const Call& call, const std::string& id) {
    static const Json kNone;
    for (const std::string& file : call.dataIds("boosters")) {
        const Json& booster = call.data("boosters/" + file + ".json", id);
        if (booster.is_object())
            return booster;
    }
    return kNone;
}

void openBooster(Call& call) {
    const std::string id = call.idArg("id");
    const Json& booster = boosterData(call, id);
    require(booster.is_object(), "unknown_booster");
    takeItems(call, id, 1);
    const std::string type = textAt(booster, "type");
    if (type == "gear")
        giveGear(call, booster);
    else
        giveDraw(call, rollHeroes(call, booster));
    grant(call, valueAt(booster, "rewards")); // null for none
    // The client reads a new avatar of a booster from "+available".
    if (const std::string avatar = textAt(booster, "avatar");
        !avatar.empty() && !call.has("avatar.available." + avatar))
        call.write({{"avatar", {{"+available", {{avatar, 1}}}}}});
    updateCollectionWeight(call);
}

} // namespace

void addBoostersRules(Rules& rules) {
    rules.command("booster_open", openBooster);
}

} // namespace tw::standin
