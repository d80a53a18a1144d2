#include "base/Format.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/heroes/development/gear/GearHelper.h"
#include "support/game/ModelTest.h"

#include <algorithm>

namespace tw {
namespace {

using enum GOInventoryType;
using testing::ElementsAre;

// A dotted key is short for nested ones, so 'tier.1' means a 'tier' object that holds '1'. A
// recipe entry gives id, tier and amount: a tier 3 coat takes two of tier 2, and each of those
// takes two of tier 1.
constexpr char kCatalogue[] = R"({'items': {
    'eng_coat': {'tier': {'1': {},
                          '2': {'craft': {'price': [['gold', 10]], 'recipe': [['eng_coat', 1, 2]]}},
                          '3': {'craft': {'price': [['gold', 100]], 'recipe': [['eng_coat', 2, 2]]}}}},
    'gem_ruby': {'type': 'gear_gem', 'tier': {'1': {},
                                              '2': {'craft': {'price': [['gold', 5]], 'recipe': [['gem_ruby', 1, 3]]}}}},
    'skill_book_rage': {'type': 'gear_skillbook', 'tier.1.skill.init_rage.type': 'passive'},
    'paint_red': {'type': 'gear_paint', 'tier.1': {}}}})";

class GearTest : public ModelTest {
protected:
    GearTest() {
        service<IWritableStorage>()->writeText("gear.json", kCatalogue);
        model = service<IGearModel>();
        startGame(R"({'inventory.by_type.gear': {'eng_coat:1': 2, 'eng_coat:2': 1, 'gem_ruby:1': 3, 'lost:1': 1},
            'heroes.by_id.bram': {'id': 'bram', 'l': 1, 'gems': [{'item_id': 'none'}, {}],
                'skillbooks': [{'item_id': 'skill_book_rage', 'tier': 1, 'equipped': 1}],
                'paint': [{'item_id': 'paint_red', 'tier': 1, 'equipped': 1}]}})");
        // Drops what the start itself sent, so that `commands()` lists only what a test caused.
        server().clearRequests();
    }

    Ptr<GearWrapper> wrap(const std::string& id, int tier) const {
        const auto data = make<GearData>();
        data->item_id = id;
        data->tier = tier;
        return model->wrapGear(data, 0, true);
    }

    Ptr<GOHero> bram() const { return player()->heroes->by_id.at("bram")->goHero; }

    Ptr<IGearModel> model;
};

TEST_F(GearTest, CraftingCountsOwnedIngredientsOnceAndSumsThePrices) {
    const Ptr<GearWrapper> coat = wrap("eng_coat", 3);
    EXPECT_EQ(coat->status, GearStatus::CraftableNow);
    // Two tier 2 coats are needed and one is owned, so the other is crafted from the two of tier
    // 1: 100 for the last step and 10 for the one below.
    EXPECT_EQ(coat->craftPrice->gold, 110);

    push("x", "{'inventory.by_type.gear': {'+eng_coat:1': -1}}");
    EXPECT_EQ(wrap("eng_coat", 3)->status, GearStatus::None);

    Ptr<RecompenseHelper> price = make<RecompenseHelper>();
    // The owned tier 2 coat satisfies the first call. With true as the last argument it does not
    // count, and the single tier 1 coat left cannot make another.
    EXPECT_TRUE(model->canCraftOrHas(wrap("eng_coat", 2), price, false));
    EXPECT_FALSE(model->canCraftOrHas(wrap("eng_coat", 2), price, true));
}

TEST_F(GearTest, TheStockFollowsEveryFormOfChange) {
    // The steps build on each other. A `+` key adds to the amount, a `-` key drops the entry
    // whatever its value (three rubies are gone after a 1), a bare key sets the amount, and `=`
    // replaces the whole map. `big_gem` has no catalogue entry, so it does not count as a gem.
    const struct {
        const char* diff;
        bool hasGems, hasPaint;
    } steps[] = {
        {"{'inventory.by_type.gear': {'+paint_red:1': 2}}", true, true},
        {"{'inventory.by_type.gear': {'-gem_ruby:1': 1}}", false, true},
        {"{'inventory.by_type.gear': {'gem_ruby:1': 1}}", true, true},
        {"{'inventory.by_type': {'=gear': {'paint_red:1': 1, 'big_gem:1': 1}}}", false, true},
        {"{'inventory.by_type': {'=gear': {}}}", false, false},
    };
    for (const auto& step : steps) {
        push("x", step.diff);
        EXPECT_EQ(model->hasGearInInventory(gear_gem | gear_skillbook), step.hasGems) << step.diff;
        EXPECT_EQ(model->hasGearInInventory(gear_paint), step.hasPaint) << step.diff;
    }
}

TEST_F(GearTest, AChangedKeyTellsOfEveryOwnedItemWithinIt) {
    List<std::string> heard;
    model->onGearChanged += [&](const Ptr<GearWrapper>& item) { heard.push_back(item->inventoryId); };
    push("x", "{'inventory.by_type.gear': {'+eng_coat:12': 1}}");
    // The text `eng_coat:12` contains `eng_coat:1`, so that item is reported too. `eng_coat:2` is
    // also owned, but it is not part of the key.
    EXPECT_THAT(heard, ElementsAre("eng_coat:1", "eng_coat:12"));

    // The same on an inventory that is longer than the key has pieces.
    Json spares = Json::object();
    for (int number = 0; number < 100; ++number) {
        spares.set(format("spare_{0}:1", number), 1);
    }
    push("x", Json::object({{"inventory.by_type.gear", spares}}).dump());
    // Two from the first push and one for each of the 100 spares, as no spare's key contains
    // another's.
    EXPECT_EQ(heard.count(), 102);
    heard.clear();
    push("x", "{'inventory.by_type.gear': {'+eng_coat:12': 1, 'spare_7:1': 2}}");
    EXPECT_THAT(heard, ElementsAre("eng_coat:1", "eng_coat:12", "spare_7:1"));
}

TEST_F(GearTest, ListsTheInventoryAndTheSlotsThatAHeroHas) {
    const auto idOf = [](const Ptr<GearWrapper>& item) { return item->inventoryId; };
    // `lost:1` is owned but has no catalogue entry, so it is left out.
    EXPECT_THAT(model->inventory(gear_gem | gear_item).map(idOf),
                ElementsAre("eng_coat:2", "eng_coat:1", "gem_ruby:1"));

    const IGearModel::Wrappers gems = model->wrapHeroGems(bram());
    ASSERT_THAT(gems.map(idOf), ElementsAre(":1"));
    EXPECT_EQ(gems[0]->status, GearStatus::Obtained);
}

TEST_F(GearTest, ACraftIsReportedOnlyWhenTheServerMadeIt) {
    List<std::string> outcomes;
    const auto craft = [&](const Ptr<GearWrapper>& item) {
        model->gearCraft(
            item, [&](const Ptr<GearWrapper>& made) { outcomes.push_back(made->inventoryId); },
            [&](const std::string& error) { outcomes.push_back(error); });
    };
    // A gem is passed as the one to raise, so a tier 1 ruby reports `gem_ruby:2`, while a coat is
    // passed as the one to make and reports its own tier.
    craft(wrap("gem_ruby", 1));
    server().answer("gear_craft");
    craft(wrap("eng_coat", 2));
    server().answer("gear_craft");
    craft(wrap("eng_coat", 3));
    server().refuse("gear_craft", "not_enough_gold");
    EXPECT_THAT(outcomes, ElementsAre("gem_ruby:2", "eng_coat:2", "not_enough_gold"));
}

TEST_F(GearTest, ARefusedRemovalGivesTheBooksAbilityBack) {
    const int withBook = bram()->HeroAbilities.count();
    model->heroExtractGear("bram", 0, gear_skillbook);
    // The ability goes before the server has answered, so a refusal has to put it back.
    EXPECT_EQ(bram()->HeroAbilities.count(), withBook - 1);
    server().refuse("hero_remove_gear", "not_enough_premium");
    EXPECT_EQ(bram()->HeroAbilities.count(), withBook);
}

TEST_F(GearTest, ANewPaintReplacesTheWornOne) {
    model->heroAddColor("bram", 0, gear_paint, "paint_red:1");
    // An empty id with tier 0 takes the paint off and puts none on, hence one removal here after
    // the removal and addition of the first call.
    model->heroAddColor("bram", 0, gear_paint, ":0");
    EXPECT_THAT(server().commands(), ElementsAre("hero_remove_gear", "hero_add_gear", "hero_remove_gear"));
}

/// The game's own gear catalogue and its English texts.
class GearTexts : public ModelTest {
protected:
    GearTexts() { startGame(); }
};

// A plain item is described by its id, the other kinds by id and tier; a gem's tooltip writes its first attribute as a
// percent, and a book's text takes the figures of the abilities it teaches.
TEST_F(GearTexts, EachKindOfGearIsDescribedByItsOwnKeyAndFigures) {
    const struct {
        const char* id;
        int tier;
        bool onTooltip;
        const char* text;
    } cases[] = {
        {"tidewell_coat", 2, false, "Adds health."},
        {"gem_ruby", 2, false, "Raises damage by 8%."},
        {"gem_ruby", 3, true, "Raises damage by 15%."},
        {"skill_book_block", 2, false, "A 15% chance to dodge."},
    };
    for (const auto& [id, tier, onTooltip, text] : cases) {
        const auto data = make<GearData>();
        data->item_id = id;
        data->tier = tier;
        const Ptr<GearWrapper> gear = service<IGearModel>()->wrapGear(data, 0, true);
        EXPECT_EQ(GearHelper::getSpecialDescription(*gear, onTooltip), text) << id << " " << tier;
    }
}

TEST(GearHelperTest, TheInventoryOrderIsTierDownThenFactionThenId) {
    const auto item = [](const std::string& id, int tier, GOHeroFaction faction) {
        auto gear = make<GearWrapper>(id, tier);
        gear->template_ = make<GearTemplate>();
        gear->template_->faction = faction;
        return gear;
    };
    List<Ptr<GearWrapper>> items = {item("x", 1, GOHeroFaction::native), item("y", 3, GOHeroFaction::eng),
                                    item("z", 2, GOHeroFaction::tidewell), item("b", 3, GOHeroFaction::tidewell),
                                    item("a", 3, GOHeroFaction::tidewell)};
    std::stable_sort(items.begin(), items.end(), [](const Ptr<GearWrapper>& first, const Ptr<GearWrapper>& second) {
        return GearHelper::compareTierFactionIdent(*first, *second) < 0;
    });
    List<std::string> order;
    for (const Ptr<GearWrapper>& gear : items) {
        order.push_back(gear->inventoryId);
    }
    // Within tier 3, tidewell goes before eng, and a before b by id although b was listed first.
    EXPECT_THAT(order, ElementsAre("a:3", "b:3", "y:3", "z:2", "x:1"));
    EXPECT_EQ(GearHelper::compareTierFactionIdent(*items[0], *items[0]), 0);
}

} // namespace
} // namespace tw
