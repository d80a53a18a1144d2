/*
 * Keeps the player's hero records: completes them at game start, and upgrades, enhances and merges
 * heroes and sets the team on command. Other features reach a record through heroPath and
 * ownedHero, and a hero's fixed content through heroTemplate. Upgrading and enhancing check the
 * request, then take payment, then change the record. Changes to level, enhancement or the roster
 * are followed by a new collection weight, and changes of ownership by a portrait update. A record
 * may exist at level 0, when the player holds cards for a hero not yet owned.
 */
#include "standin/features/Heroes.h"

#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"
#include "standin/rules/Rules.h"

#include <sstream>

namespace tw::standin {
namespace {

constexpr std::size_t kTeamSize = 3;
constexpr std::size_t kBookSlots = 1;
constexpr std::size_t kPaintSlots = 2;

struct Rarity {
    const char* name;
    std::size_t gemSlots;
};

// The order matters: rarityIndex returns the position here, and enhancing and fusing use it to
// pick from price lists. "rare" is index 2, so it reads the third price.
constexpr std::array<Rarity, 5> kRarities{{{"common", 1}, {"uncommon", 1}, {"rare", 2}, {"legendary", 2}, {"epic", 3}}};

Json emptySlots(std::size_t count) {
    // The parentheses call the constructor that repeats a value; braces would build a two-element
    // list of the count and the entry.
    return Json(count, Json{{"item_id", ""}, {"tier", 0}, {"equipped", 0}});
}

void completeHeroes(Call& call, const Json&) {
    const Json heroes = call.get("heroes.by_id");
    for (const auto& [id, hero] : heroes.items()) {
        // A record without "id" is a partial one. makeHero fills the gaps and keeps what was
        // saved.
        if (!hero.contains("id"))
            call.set(heroPath(id), makeHero(call, id, hero));
        // A saved player may hold the portrait of a hero who has left the crew since.
        updateHeroAvatar(call, id);
    }
    updateCollectionWeight(call);
}

void upgrade(Call& call) {
    const std::string id = call.idArg("id");
    const std::string path = heroPath(id);
    require(call.has(path), "hero_not_owned");
    const Json& hero = heroTemplate(call, id);
    const std::int64_t level = call.number(path + ".l");
    require(level < numberAt(hero, "parameters.max_level"), "hero_max_level");

    const Json& current = hero.at("levels").at(static_cast<std::size_t>(level));
    const Json& next = hero.at("levels").at(static_cast<std::size_t>(level + 1));
    // "exp" in the level list is cumulative, while the hero holds only unspent cards. If the
    // current level lists 30 and the next 80, the step costs 50, and a hero holding 60 keeps 10.
    const std::int64_t cardsLeft = call.number(path + ".exp") - (numberAt(next, "exp") - numberAt(current, "exp"));
    require(cardsLeft >= 0, "not_enough_hero_exp");
    pay(call, valueAt(next, "price"));
    call.merge(path, {{"l", level + 1}, {"exp", cardsLeft}});
    // The first upgrade is what makes a hero owned. The status must change before the portrait
    // update, because ownsHero rejects "open".
    if (level == 0) {
        call.set(path + ".status", "available");
        updateHeroAvatar(call, id);
    }
    updateCollectionWeight(call);
    call.signal("hero_upgraded", {{"id", id}});
}

std::int64_t requiredHeroLevel(const Json& enhancement) {
    for (const Json& requirement : valueAt(enhancement, "reqs")) {
        if (requirement.at(0) == "hero_level")
            return requirement.at(2);
    }
    return 0;
}

void enhance(Call& call) {
    const std::string id = call.idArg("id");
    const Json hero = ownedHero(call, id);
    const std::int64_t next = numberAt(hero, "enhancement") + 1;
    const Json& enhancement = call.data("heroes.json", "enhance.level_" + std::to_string(next));
    require(enhancement.is_object(), "hero_max_enhancement");
    require(numberAt(hero, "l") >= requiredHeroLevel(enhancement), "hero_level_too_low");
    const Json& prices = valueAt(enhancement, "price.data." + call.idArg("currency"));
    require(prices.is_array(), "bad_argument_currency");

    pay(call, prices.at(rarityIndex(call, id)));
    call.set(heroPath(id) + ".enhancement", next);
    updateCollectionWeight(call);
    call.signal("hero_enhanced", {{"id", id}});
}

void setTeam(Call& call) {
    const std::vector<std::string> team = call.idsArg("team");
    require(team.size() <= kTeamSize, "bad_argument_team");
    for (const std::string& id : team) {
        // A hero named twice is counted twice and refused. An empty list passes and clears the
        // team.
        require(std::count(team.begin(), team.end(), id) == 1, "bad_argument_team");
        require(call.has("mercs." + id) || call.number(heroPath(id) + ".l") > 0, "hero_not_owned");
    }
    call.set("heroes.team", team);
}

/// Those that the hero holds, and those that went into the hero's level.
std::int64_t cardsIn(const Call& call, const std::string& id) {
    const Json hero = ownedHero(call, id);
    const Json& level = heroTemplate(call, id).at("levels").at(static_cast<std::size_t>(numberAt(hero, "l")));
    return numberAt(hero, "exp") + numberAt(level, "exp");
}

bool isFree(const Call& call, const std::string& id) {
    const Json team = call.get("heroes.team");
    return call.text(heroPath(id) + ".status") == "available" && std::count(team.begin(), team.end(), id) == 0;
}

/// The heroes of "src", a list with commas, are given up, and their cards go to the target.
void mergeHeroes(Call& call) {
    const std::string target = call.idArg("target");
    // Called for its check alone; the returned copy is not needed.
    ownedHero(call, target);
    std::istringstream sources(call.textArg("src"));
    std::int64_t cards = 0;
    for (std::string id; std::getline(sources, id, ',');) {
        // The name is looked up as one key, so text with dots cannot act as a longer path. A
        // source named twice fails here the second time, since its record was removed in the first
        // pass.
        require(id != target && call.get("heroes.by_id").contains(id), "bad_argument_src");
        cards += cardsIn(call, id);
        require(isFree(call, id), "hero_busy");
        call.remove(heroPath(id));
        updateHeroAvatar(call, id);
    }
    // An empty "src" never enters the loop and is refused here.
    require(cards > 0, "bad_argument_src");
    giveHeroCards(call, target, cards);
    updateCollectionWeight(call);
}

/// Each item is worth one card.
void consumeItems(Call& call) {
    const std::string id = call.idArg("id");
    ownedHero(call, id);
    const std::int64_t count = call.numberArg("n");
    require(count > 0, "bad_argument_n");
    takeItems(call, call.idArg("inventory"), count);
    giveHeroCards(call, id, count);
}

} // namespace

std::string heroPath(const std::string& id) {
    return "heroes.by_id." + id;
}

const Json& heroTemplate(const Call& call, const std::string& id) {
    const Json& hero = call.data("heroes/" + id + ".json");
    require(hero.is_object(), "unknown_hero");
    return hero;
}

std::size_t rarityIndex(const Call& call, const std::string& id) {
    const std::string name = textAt(heroTemplate(call, id), "rarity");
    for (std::size_t index = 0; index < kRarities.size(); ++index) {
        if (name == kRarities[index].name)
            return index;
    }
    // An unknown rarity is an error in the content, not in the request, so it is thrown as an
    // exception instead of going through require.
    throw std::runtime_error("The hero " + id + " has the unknown rarity '" + name + "'");
}

Json ownedHero(const Call& call, const std::string& id) {
    require(call.number(heroPath(id) + ".l") > 0, "hero_not_owned");
    return call.get(heroPath(id));
}

// Defaults come first and the known values then replace them key by key, so a saved "gear" list
// wins over fresh slots. With known level 3 the status defaults to "available", with none to
// "open".
Json makeHero(const Call& call, const std::string& id, const Json& known) {
    const Rarity& rarity = kRarities[rarityIndex(call, id)];
    Json hero{{"id", id},
              {"l", 0},
              {"exp", 0},
              {"enhancement", 0},
              {"gear_level", 0},
              {"status", numberAt(known, "l") > 0 ? "available" : "open"},
              {"stamina", maxStamina(call, id)},
              {"stamina_timestamp", 0},
              {"stamina_left", 0},
              {"gear", gearSlots(call, id, numberAt(known, "gear_level"))},
              {"gems", emptySlots(rarity.gemSlots)},
              {"skillbooks", emptySlots(kBookSlots)},
              {"paint", emptySlots(kPaintSlots)}};
    hero.update(known);
    return hero;
}

Json gearSlots(const Call& call, const std::string& id, std::int64_t gearLevel) {
    Json slots = Json::array();
    // Each slot is copied so that marking it unequipped leaves the content data alone. A level
    // without slots gives an empty list, which fuse takes as the end of the gear levels.
    for (Json slot : call.data("heroes_gear.json", "heroes." + id + ".tier." + std::to_string(gearLevel) + ".slots")) {
        slot["equipped"] = 0;
        slots.push_back(slot);
    }
    return slots;
}

// Adds up the heroes from level 1 on, so records that only hold cards do not count. It must run
// after the records have changed, and it writes only when the total differs.
void updateCollectionWeight(Call& call) {
    std::int64_t total = 0;
    for (const Json& hero : call.get("heroes.by_id")) {
        if (numberAt(hero, "l") > 0)
            total += heroWeight(call, hero);
    }
    if (total != call.number("heroes.total_hero_weight"))
        call.set("heroes.total_hero_weight", total);
}

bool ownsHero(const Call& call, const std::string& id) {
    const std::string path = heroPath(id);
    return call.number(path + ".l") > 0 && call.text(path + ".status") != "open";
}

void updateHeroAvatar(Call& call, const std::string& id) {
    const std::string avatar = textAt(heroTemplate(call, id), "small_portrait");
    if (!call.data("avatars.json", "objects").contains(avatar))
        return;
    const std::string path = "avatar.available." + avatar;
    // The portrait follows ownership both ways, and nothing is written when the two already agree.
    if (ownsHero(call, id) && !call.has(path))
        call.set(path, 1);
    else if (!ownsHero(call, id) && call.has(path))
        call.remove(path);
}

/// Cards always arrive as an added count, for a new hero too: the client reads only added cards as a gain.
void giveHeroCards(Call& call, const std::string& id, std::int64_t count) {
    // A hero new to the player starts with 0 cards at level 0 and stays "open" until the first
    // upgrade.
    if (!call.has(heroPath(id)))
        call.set(heroPath(id), makeHero(call, id, {{"exp", 0}}));
    call.add(heroPath(id) + ".exp", count);
}

void addHeroesRules(Rules& rules) {
    rules.on(signals::kGameStart, completeHeroes);
    rules.command("hero_upgrade", upgrade);
    rules.command("hero_enhance", enhance);
    rules.command("heroes_merge", mergeHeroes);
    rules.command("hero_consume_inventory", consumeItems);
    rules.command("set_team", setTeam);
}

} // namespace tw::standin
