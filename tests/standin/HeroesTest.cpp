/*
 * Covers what happens to a hero: unlocking, raising, merging, enhancing, tiring, and wearing gear,
 * gems and paint. State is set up through grants and arranged calls, the commands are sent, and
 * stocks, cards, wealth and the crew's total weight are compared. Many steps build on the ones
 * before them in the same test, so their order matters.
 */
#include "RulesTest.h"

#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"

namespace tw::standin {
namespace {

class HeroesTest : public RulesTest {
protected:
    void give(const char* rewards) {
        arrange([&](Call& call) { grant(call, Json::parse(rewards)); });
    }

    // Spends bram's stamina as that many battles would, without playing any. The Refusal thrown
    // when he has too little passes through to the test.
    void fight(int battles) {
        arrange([&](Call& call) {
            for (int i = 0; i < battles; ++i)
                spendStamina(call, "bram");
        });
    }

    // Builds the arguments for a gear command on bram. The name of the last one varies: "gear_id"
    // when adding, "mode" when removing.
    static Json slot(const char* kind, int index, const char* argument, const std::string& value) {
        return {{"id", "bram"}, {"gear_type", kind}, {"slot", index}, {argument, value}};
    }

    std::int64_t stock(const std::string& item) { return number(inventoryPath(item)); }
    std::int64_t weight() { return number("heroes.total_hero_weight"); }
};

TEST_F(HeroesTest, AHeroTakesTheCardsOfMergedHeroesAndConsumedItems) {
    startAs("newcomer");
    give(R"([["hero_exp", "hobb", 6], ["inventory", "eng_coat:1", 2]])");
    send("hero_upgrade", {{"id", "hobb"}});
    const std::int64_t cards = number("heroes.by_id.bram.exp");
    EXPECT_EQ(refusalOf("heroes_merge", {{"target", "hobb"}, {"src", "bram"}}), "hero_busy");
    // A hero named twice would otherwise be counted twice for his cards.
    EXPECT_EQ(refusalOf("heroes_merge", {{"target", "bram"}, {"src", "hobb,hobb"}}), "bad_argument_src");
    send("heroes_merge", {{"target", "bram"}, {"src", "hobb"}});
    EXPECT_TRUE(player("heroes.by_id.hobb").is_null());
    // The cards spent on unlocking hobb come back as well: 1 left over and 5 spent make 6.
    EXPECT_EQ(number("heroes.by_id.bram.exp"), cards + 6);

    // Asks for the whole stock, whatever it is, so that the same request sent again finds nothing
    // left. Each coat counts as one card.
    const Json everyCoat{{"id", "bram"}, {"inventory", "eng_coat:1"}, {"n", stock("eng_coat:1")}};
    send("hero_consume_inventory", everyCoat);
    EXPECT_EQ(number("heroes.by_id.bram.exp"), cards + 6 + numberAt(everyCoat, "n"));
    EXPECT_EQ(refusalOf("hero_consume_inventory", everyCoat), "not_enough_items");
}

TEST_F(HeroesTest, CardsAndGoldUnlockAndRaiseAHero) {
    startAs("newcomer");
    const std::int64_t weightBefore = weight();
    give(R"([["hero_exp", "hobb", 6]])");
    // Cards alone make a hero "open"; he is not in the crew until the upgrade is paid for.
    EXPECT_EQ(player("heroes.by_id.hobb.status"), "open");
    EXPECT_EQ(refusalOf("set_team", {{"team", {"hobb"}}}), "hero_not_owned");

    const Json events = send("hero_upgrade", {{"id", "hobb"}});
    // A loss is written as a negative gain under the "+" key.
    EXPECT_EQ(numberAt(diffOf(events[0]), "wealth.+gold"), -20);
    EXPECT_EQ(player("heroes.by_id.hobb.status"), "available");
    EXPECT_EQ(number("heroes.by_id.hobb.exp"), 1);
    EXPECT_EQ(number("avatar.available.ava_hobb"), 1);
    EXPECT_GT(weight(), weightBefore);
    send("set_team", {{"team", {"hobb", "pip"}}});
    EXPECT_EQ(player("heroes.team"), Json({"hobb", "pip"}));

    EXPECT_EQ(refusalOf("hero_upgrade", {{"id", "hobb"}}), "not_enough_hero_exp");
    EXPECT_EQ(refusalOf("hero_enhance", {{"id", "hobb"}, {"currency", "premium"}}), "hero_level_too_low");
    // Emptied only now, because unlocking hobb above needed 20 gold.
    arrange([](Call& call) { call.set("wealth.gold", 0); });
    EXPECT_EQ(refusalOf("hero_upgrade", {{"id", "bram"}}), "not_enough_gold");
}

TEST_F(HeroesTest, AHerosPortraitIsAnAvatarExactlyWhileTheHeroIsInTheCrew) {
    startAs("newcomer");
    EXPECT_TRUE(player("avatar.available.ava_marlow").is_null());
    // Joins through a signal, without cards or an upgrade, and the portrait has to follow on this
    // path too.
    arrange([](Call& call) { call.signal("quest_action/hero_add", Json::array({"marlow", "Marlow", 1})); });
    EXPECT_EQ(number("avatar.available.ava_marlow"), 1) << "a hero who joins by a lesson";

    // The quote has to be asked for first, or devour_hero is refused.
    send("devour_prepare", {{"hero", "bram"}, {"victim", "marlow"}});
    send("devour_hero", {{"hero", "bram"}, {"victim", "marlow"}});
    EXPECT_TRUE(player("avatar.available.ava_marlow").is_null()) << "a dismissed hero";
    give(R"([["hero_exp", "hobb", 6]])");
    send("hero_upgrade", {{"id", "hobb"}});
    send("heroes_merge", {{"target", "bram"}, {"src", "hobb"}});
    EXPECT_TRUE(player("avatar.available.ava_hobb").is_null()) << "a hero merged into another";
    EXPECT_EQ(number("avatar.available.ava_bram"), 1);
}

TEST_F(HeroesTest, EnhancingTakesEitherCurrencyUpToTheLastLevel) {
    startAs("veteran");
    const Json before = player("wealth");
    EXPECT_EQ(refusalOf("hero_enhance", {{"id", "bram"}, {"currency", "gold"}}), "bad_argument_currency");
    // One level for each currency, 40 premium and 300 battle points. These two reach the last
    // level, so the third attempt is refused.
    send("hero_enhance", {{"id", "bram"}, {"currency", "premium"}});
    send("hero_enhance", {{"id", "bram"}, {"currency", "battle_points"}});
    EXPECT_EQ(numberAt(before, "premium") - number("wealth.premium"), 40);
    EXPECT_EQ(numberAt(before, "battle_points") - number("wealth.battle_points"), 300);
    EXPECT_EQ(refusalOf("hero_enhance", {{"id", "bram"}, {"currency", "premium"}}), "hero_max_enhancement");
    EXPECT_EQ(refusalOf("hero_upgrade", {{"id", "rattle"}}), "hero_max_level");
}

TEST_F(HeroesTest, StaminaComesBackPartByPart) {
    startAs("newcomer");
    // Four battles empty the stamina of 100, 25 each, so a fifth is refused.
    fight(4);
    EXPECT_EQ(player("heroes.by_id.bram.status"), "recovery");
    EXPECT_THROW(fight(1), Refusal);

    advance(1250);
    send("check", {{"args", {{"type", "heroes"}}}});
    EXPECT_EQ(player("heroes.by_id.bram.status"), "available");
    EXPECT_EQ(number("heroes.by_id.bram.stamina"), 50);
    // 25 points come back every 600 seconds. After 1250 seconds two parts are in, making 50, and
    // the third is due at 1800; the 50 seconds already waited are not lost.
    EXPECT_EQ(number("heroes.by_id.bram.stamina_timestamp"), kStartTime + 1800);

    advance(100000);
    send("check", {{"args", {{"type", "heroes"}}}});
    EXPECT_EQ(number("heroes.by_id.bram.stamina"), 100);
    // At the full 100 nothing more is due, which is written as 0.
    EXPECT_EQ(number("heroes.by_id.bram.stamina_timestamp"), 0);
}

TEST_F(HeroesTest, RestoringStaminaCostsPremiumOrGrogUnlessTheWaitIsShort) {
    startAs("veteran");
    const std::int64_t premium = number("wealth.premium");
    EXPECT_EQ(refusalOf("hero_skip_time", {{"id", "bram"}}), "stamina_is_full");
    fight(4);
    send("hero_skip_time", {{"id", "bram"}});
    EXPECT_EQ(premium - number("wealth.premium"), 10);

    // The skip above filled the stamina again, so one battle leaves a single part of 600 seconds
    // to wait for. That is too long to be free, and one unit of the item is used.
    fight(1);
    send("hero_skip_time_free", {{"id", "bram"}});
    EXPECT_EQ(stock("stamina_free_skip"), 2);
    fight(1);
    // Only 600 - 480 = 120 seconds are left, short enough for the skip to cost nothing, so the
    // stock stays at 2.
    advance(480);
    send("hero_skip_time_free", {{"id", "bram"}});
    EXPECT_EQ(stock("stamina_free_skip"), 2);
    EXPECT_EQ(number("heroes.by_id.bram.stamina"), 100);
}

TEST_F(HeroesTest, EachLevelGainedIsPushedWithItsReward) {
    startAs("newcomer");
    // Enough experience for two levels at once. The gain is pushed first, then one level_up for
    // each level, the last of them level 3.
    const Json events = arrange([](Call& call) { grant(call, Json::parse(R"([["exp", 220]])")); });
    // Other features may answer a new level with pushes of their own (a site opens); those come after.
    ASSERT_GE(events.size(), 3U) << toText(events);
    EXPECT_EQ(events[1]["name"], "level_up");
    EXPECT_EQ(toText(diffOf(events[0])), R"({"+exp":220})");
    EXPECT_EQ(events[2]["name"], "level_up");
    EXPECT_EQ(toText(diffOf(events[2])), R"({"level":3,"wealth":{"+gold":300,"+premium":5}})");
}

TEST_F(HeroesTest, AFullSetOfGearFusesWithoutLossOfPower) {
    startAs("veteran");
    EXPECT_EQ(refusalOf("hero_fuse", {{"id", "bram"}}), "gear_is_incomplete");
    // Each differs from the fitting tidewell_blade:1 in one way: another set, a higher tier, or a
    // gem instead of a piece of gear.
    for (const char* wrong : {"eng_blade:1", "tidewell_blade:2", "gem_ruby:1"})
        EXPECT_EQ(refusalOf("hero_add_gear", slot("gear_item", 0, "gear_id", wrong)), "item_does_not_fit") << wrong;
    EXPECT_EQ(refusalOf("hero_add_gear", slot("gear_item", -1, "gear_id", "tidewell_blade:1")), "bad_argument_slot");

    const std::int64_t bare = weight();
    // Slots are numbered in the order of the pieces below, from blade at 0 to charm at 3, so the
    // list cannot be reordered.
    int index = 0;
    for (const std::string piece : {"blade", "coat", "boots", "charm"})
        send("hero_add_gear", slot("gear_item", index++, "gear_id", "tidewell_" + piece + ":1"));
    const std::int64_t dressed = weight();
    EXPECT_GT(dressed, bare);
    EXPECT_EQ(stock("tidewell_blade:1"), 7);

    send("hero_fuse", {{"id", "bram"}});
    // The four pieces are used up, yet the weight stays exactly the same: their power passes to
    // the hero, whose slots then ask for tier 2.
    EXPECT_EQ(weight(), dressed);
    EXPECT_EQ(toText(player("heroes.by_id.bram.gear")[0]), R"({"item_id":"tidewell_blade","tier":2,"equipped":0})");
}

TEST_F(HeroesTest, CraftingMakesMissingIngredientsOrChangesNothing) {
    startAs("newcomer");
    give(R"([["inventory", "eng_blade:2", 1], ["inventory", "eng_blade:1", 2]])");
    const Json request{{"id", "eng_blade"}, {"tier", "3"}};
    // The refused attempt must not use up the blades, since the same request succeeds once the
    // coat is added.
    EXPECT_EQ(refusalOf("gear_craft", request), "not_enough_items");
    give(R"([["inventory", "eng_coat:1", 1]])");
    send("gear_craft", request);
    // One request pays for two crafts, the blade and the ingredient made on the way: 500 - 200 -
    // 50 = 250.
    EXPECT_EQ(number("wealth.gold"), 500 - 200 - 50);
    EXPECT_EQ(stock("eng_blade:3"), 1);
    EXPECT_EQ(stock("eng_blade:2") + stock("eng_blade:1") + stock("eng_coat:1"), 0);
}

TEST_F(HeroesTest, GemsComeOutWholeOnlyWhenExtractedAndPaintIsBoughtByThePot) {
    startAs("veteran");
    // The order matters. From 7 rubies, extracting returns the one that was set and leaves 7;
    // destroying then loses it and leaves 6. The other way round, both would leave 6.
    for (const auto& [mode, left] : {std::pair{"gear_extract", 7}, std::pair{"gear_destroy", 6}}) {
        send("hero_add_gear", slot("gear_gem", 0, "gear_id", "gem_ruby:1"));
        EXPECT_EQ(refusalOf("hero_add_gear", slot("gear_gem", 0, "gear_id", "gem_ruby:1")), "slot_is_taken");
        send("hero_remove_gear", slot("gear_gem", 0, "mode", mode));
        EXPECT_EQ(stock("gem_ruby:1"), left) << mode;
    }

    const std::int64_t premium = number("wealth.premium");
    // A negative count must be refused, or the purchase could pay premium out instead of taking
    // it.
    EXPECT_EQ(refusalOf("buy_paint", {{"id", "paint_gold"}, {"tier", 1}, {"count", -2}}), "bad_argument_count");
    send("buy_paint", {{"id", "paint_gold"}, {"tier", 1}, {"count", 2}});
    EXPECT_EQ(premium - number("wealth.premium"), 24);
    Json paintMarlow = slot("gear_paint", 1, "gear_id", "paint_gold:1");
    // slot fills in bram, so the hero is replaced here.
    paintMarlow["id"] = "marlow";
    send("hero_add_gear", paintMarlow);
    // 3 pots at the start and 2 bought, less the 4 that one painting takes, leave 1.
    EXPECT_EQ(stock("paint_gold:1"), 3 + 2 - 4);
}

} // namespace
} // namespace tw::standin
