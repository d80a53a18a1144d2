// What heroes wear: gear, gems, skill books and paints; crafting, and fusing a full set into the next gear level.
#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"
#include "standin/support/Codec.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kMaxPaintsAtOnce = 1000;
const std::string kGearItem = "gear_item";
const std::string kPaint = "gear_paint";

// An entry without a "type" counts as plain gear, so gems, books and paints must state theirs in
// the data.
std::string kindOf(const Call& call, const std::string& item) {
    return textAt(call.data("gear.json", "items." + item), "type", kGearItem);
}

const Json& tierOf(const Call& call, const std::string& item, std::int64_t tier) {
    const Json& data = call.data("gear.json", "items." + item + ".tier." + std::to_string(tier));
    require(data.is_object(), "unknown_item");
    return data;
}

/// The slot that a request names by "id", "gear_type" and "slot".
class Slot {
public:
    // The kind picks the list, the hero must be owned, and the list is copied into _list. put()
    // writes that whole copy back, so a change made to the same list in between would be
    // overwritten.
    explicit Slot(Call& call) : heroId(call.idArg("id")), kind(call.idArg("gear_type")), _call(call) {
        static const Json kLists{
            {kGearItem, "gear"}, {"gear_gem", "gems"}, {"gear_skillbook", "skillbooks"}, {kPaint, "paint"}};
        require(kLists.contains(kind), "bad_argument_gear_type");
        _listName = textAt(kLists, kind);
        _list = valueAt(ownedHero(call, heroId), _listName);
        _index = static_cast<std::size_t>(call.numberArg("slot"));
        // The bounds test comes first because item() reads the entry at the index. A negative
        // number becomes a huge unsigned index in the cast above and fails here too; an entry
        // marked "none" is refused like a missing slot.
        require(_index < _list.size() && item() != "none", "bad_argument_slot");
    }

    std::string item() const { return textAt(_list[_index], "item_id"); }
    std::int64_t tier() const { return numberAt(_list[_index], "tier"); }
    bool isFilled() const { return numberAt(_list[_index], "equipped") == 1; }

    // An empty item clears the slot, leaving the same entry that emptySlots in Heroes.cpp builds.
    // The weight is renewed afterwards because worn items count towards it.
    void put(const std::string& item, std::int64_t tier) {
        _list[_index] = {{"item_id", item}, {"tier", tier}, {"equipped", item.empty() ? 0 : 1}};
        _call.set(heroPath(heroId) + '.' + _listName, _list);
        updateCollectionWeight(_call);
    }

    const std::string heroId;
    const std::string kind;

private:
    Call& _call;
    std::string _listName;
    Json _list;
    std::size_t _index = 0;
};

// Compares only the first key of the tier's "skill" object with the hero's abilities. An item
// without a skill is never held back.
bool teachesKnownAbility(const Call& call, const std::string& heroId, const Json& tier) {
    const Json& skills = valueAt(tier, "skill");
    return !skills.empty() &&
           valueAt(heroTemplate(call, heroId), "parameters.abilities").contains(skills.begin().key());
}

std::int64_t paintNeeded(const Call& call, const std::string& heroId) {
    return numberAt(call.data("heroes.json", "gear.paint." + textAt(heroTemplate(call, heroId), "rarity")), "count");
}

void addGear(Call& call) {
    Slot slot(call);
    // "ring:3" gives the item "ring" and tier 3. A last part that is not an integer counts as tier
    // 0, which tierOf refuses unless the data has such a tier.
    const std::vector<std::string> idAndTier = split(call.idArg("gear_id"), ':');
    const std::string& item = idAndTier.front();
    const std::int64_t tier = parseInteger(idAndTier.back()).value_or(0);
    const Json& data = tierOf(call, item, tier);
    require(!slot.isFilled(), "slot_is_taken");
    require(kindOf(call, item) == slot.kind, "item_does_not_fit");
    // A gear slot names the piece it waits for before it is filled, because gearSlots sets item_id
    // and tier with equipped 0. A slot showing "ring" at tier 2 takes "ring:2" and nothing else.
    require(slot.kind != kGearItem || (item == slot.item() && tier == slot.tier()), "item_does_not_fit");
    require(!teachesKnownAbility(call, slot.heroId, data), "ability_already_known");

    takeItems(call, gearId(item, tier), slot.kind == kPaint ? paintNeeded(call, slot.heroId) : 1);
    slot.put(item, tier);
    call.signal("gear_equipped", {{"id", slot.heroId}});
}

void removeGear(Call& call) {
    Slot slot(call);
    const std::string mode = call.textArg("mode");
    // For paint this stays false even with "gear_extract", so the next check refuses that mode and
    // a paint can only be destroyed.
    const bool extracts = mode == "gear_extract" && slot.kind != kPaint;
    require(extracts || mode == "gear_destroy", "bad_argument_mode");
    require(slot.kind != kGearItem, "gear_is_permanent");
    // Choosing the default colour clears a paint slot whether or not it holds a paint.
    if (slot.kind == kPaint && !slot.isFilled())
        return;
    require(slot.isFilled(), "slot_is_empty");

    pay(call, valueAt(tierOf(call, slot.item(), slot.tier()), extracts ? "extract_price" : "destroy_price"));
    if (extracts)
        call.add(inventoryPath(gearId(slot.item(), slot.tier())), 1);
    // Clearing comes last because the price and the returned item are both looked up through
    // slot.item() and slot.tier(), which put() wipes.
    slot.put("", 0);
}

/// Pays for one unit and uses up its ingredients, first crafting those that are missing.
void consumeRecipe(Call& call, const Json& recipe) {
    pay(call, valueAt(recipe, "price"));
    for (const Json& ingredient : recipe.at("recipe")) {
        const std::string id = gearId(ingredient.at(0), ingredient.at(1));
        const std::int64_t needed = ingredient.at(2);
        const Json& ownRecipe = valueAt(tierOf(call, ingredient.at(0), ingredient.at(1)), "craft");
        // Stock is used first. With 5 needed and 3 held, 3 are taken and 2 are crafted below; an
        // ingredient without a recipe of its own asks for all 5 from stock.
        const std::int64_t fromStock = ownRecipe.is_null() ? needed : std::min(needed, call.number(inventoryPath(id)));
        takeItems(call, id, fromStock);
        // Units made here go straight into the current recipe and never enter the inventory. Each
        // pass reads the stock afresh, so ingredients sharing a material draw on what is left.
        for (std::int64_t made = fromStock; made < needed; ++made)
            consumeRecipe(call, ownRecipe);
    }
}

void craft(Call& call) {
    const std::string item = call.idArg("id");
    const std::int64_t tier = call.numberArg("tier");
    const Json& recipe = valueAt(tierOf(call, item, tier), "craft");
    require(recipe.is_object(), "item_is_not_craftable");
    consumeRecipe(call, recipe);
    call.add(inventoryPath(gearId(item, tier)), 1);
}

void fuse(Call& call) {
    const std::string id = call.idArg("id");
    const Json hero = ownedHero(call, id);
    const std::int64_t next = numberAt(hero, "gear_level") + 1;
    // A hero at gear level 2 pays the price listed under "3" and gets the slots of tier 3, all
    // unequipped. No slots means there is no further level. The worn pieces are used up, not
    // returned.
    const Json nextSlots = gearSlots(call, id, next);
    require(!nextSlots.empty(), "hero_max_gear_level");
    for (const Json& slot : valueAt(hero, "gear"))
        require(numberAt(slot, "equipped") == 1, "gear_is_incomplete");

    pay(call, call.data("heroes.json", "gear.price.data." + std::to_string(next)).at(rarityIndex(call, id)));
    call.merge(heroPath(id), {{"gear_level", next}, {"gear", nextSlots}});
    updateCollectionWeight(call);
    call.signal("hero_fused", {{"id", id}});
}

void buyPaint(Call& call) {
    const std::string item = call.idArg("id");
    const std::int64_t tier = call.numberArg("tier");
    const std::int64_t count = call.numberArg("count");
    require(kindOf(call, item) == kPaint, "unknown_item");
    require(count > 0 && count <= kMaxPaintsAtOnce, "bad_argument_count");
    pay(call, valueAt(tierOf(call, item, tier), "price"), count);
    call.add(inventoryPath(gearId(item, tier)), count);
}

} // namespace

void addGearRules(Rules& rules) {
    rules.command("hero_add_gear", addGear);
    rules.command("hero_remove_gear", removeGear);
    rules.command("gear_craft", craft);
    rules.command("hero_fuse", fuse);
    rules.command("buy_paint", buyPaint);
}

} // namespace tw::standin
