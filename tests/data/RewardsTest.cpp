/*
 * Checks how reward lists and player-state diffs become RecompenseHelper records, and how such
 * records are summed, scaled, copied and changed by kind. Most tests build a record from a short
 * JSON literal, through the list parser or the diff parser, and compare its printed text, so an
 * expected string fixes the order of the kinds as well as their amounts. Faults that parsing
 * survives are claimed with expectError, the others must throw Error.
 */
#include "data/PlayerDataTest.h"

#include "game/data/libraries/GearTemplate.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/data/store/Booster.h"

namespace tw {
namespace {

using RewardsTest = PlayerDataTest;
using Round = RecompenseHelper::RoundStrategy;

Ptr<RecompenseHelper> reward(std::string_view list) {
    return RecompenseParser::parse(gameJson(list));
}

// Only the outer prefix is cut off. A nested temporary record keeps its own, which is why one
// expected text reads "temporary=Recompense: gold=1; ...".
std::string contents(const Ptr<RecompenseHelper>& record) {
    return record->toString().substr(std::strlen("Recompense: "));
}

TEST_F(RewardsTest, ListsAreRead) {
    // Amounts of one kind add up: 10 and '5' give 15, while 'x', the bare 7 and the entry without
    // an amount add nothing. A fraction in a string drops the entry, but the number 2.5 is cut to
    // 2. Gems are counted under name and level, so two equal entries give 2 of ruby:2. Avatars are
    // counted by entry, and temporaries merge into one record, 5 + 2 = 7 for pip.
    const std::pair<const char*, const char*> cases[] = {
        {"[['gold', 10], ['gold', '5'], ['gold', 'x'], 7, ['gold']]", "gold=15; "},
        {"[['gold', ' 4'], ['gold', '5.7'], ['premium', '2.0'], ['inventory', 'rum', '3']]",
         "gold=4; inventory=3 rum; "},
        {"[['inventory', 'rum', 2], ['gems', 0, 'ruby', 2], ['gems', 0, 'ruby', 2]]", "inventory=2 rum, 2 ruby:2; "},
        {"[['stash_apply', 'a'], ['stash_apply', 'b'], ['stash', 1], ['tech_tree_ship', 's']]", "stashApply=ab; "},
        {"[['battle_pass_points', 3], ['modifier', 'm', 4], ['avatar', 'a'], ['avatar', 'b'], ['exp', 2.5]]",
         "exp=2; avatar=2; modifier=4 m; battle_pass_points=3; "},
        {"[['temporary', 0, ['hero_exp', 'pip', 5]], ['temporary', 0, ['gold', 1]], ['temporary', 0, ['hero_exp', "
         "'pip', 2]]]",
         "temporary=Recompense: gold=1; hero_exp=7 pip; ; "},
    };
    for (const auto& [list, expected] : cases) {
        EXPECT_EQ(contents(reward(list)), expected);
    }
    // The flag speaks of the list, not of the record: [['gold']] gives nothing, yet its list is
    // not empty. JSON that is no list gives a null record.
    EXPECT_TRUE(reward("[]")->isListEmpty);
    EXPECT_FALSE(reward("[['gold']]")->isListEmpty);
    EXPECT_FALSE(reward("{'gold': 5}"));
}

TEST_F(RewardsTest, AnUnknownEntryIsSkippedAndAMalformedOneIsRefused) {
    EXPECT_EQ(contents(reward("[['Gold', 1], ['gold', 2]]")), "gold=2; ");
    expectError("unknown itemName 'Gold'");
    // The second modifier for an id is refused and reported, so the first limit, 3, stays.
    EXPECT_EQ(reward("[['modifier', 'autobot', {'limit': 3}], ['modifier', 'autobot', {'limit': 5}]]")
                  ->byType(Recompense::first_mate),
              3);
    expectError("modifier for id autobot already contains value");
    // Unlike a bad gold amount, which is passed over, a bad part in these entries throws and no
    // record comes back.
    for (const char* bad :
         {"[['inventory', 'rum']]", "[['hero_exp', 1, 1]]", "[['inventory', 'rum', 'x']]",
          "[['hero_exp', 'pip', '2.5']]", "[['gems', 0, 'ruby']]", "[['temporary', 0, 5]]", "[[3, 3]]"}) {
        EXPECT_THROW(reward(bad), Error) << bad;
    }
}

TEST_F(RewardsTest, ADiffGivesItsGainsAndItsItemsSortByKind) {
    // Sorting items by kind needs the libraries: chest is known as a booster and sword as gear,
    // while junk is in neither.
    fakeLibrary<Booster>()->add("chest");
    fakeLibrary<GearTemplate>()->add("sword");
    const auto gained = RecompenseParser::parseUserMessage(
        gameJson("{'exp': 30, '+wealth': {'=gold': 120, 'vip_points': 9},"
                 "'inventory.by_type': {'booster': {'+chest': 1}, 'gear': {'sword:2': 3, 'junk:1': 1}}}"));
    EXPECT_EQ(contents(gained), "exp=30; gold=120; inventory=1 chest, 3 sword:2, 1 junk:1; ");

    // The level after the colon stays in the key but plays no part in the lookup, so sword:2 is
    // found as sword. An item of no known kind is reported and left out.
    const StringMap<StringMap<int>> expected = {{"booster", {{"chest", 1}}}, {"gear", {{"sword:2", 3}}}};
    EXPECT_TRUE(RecompenseParser::inventoryByType(gained->inventory) == expected);
    expectError("couldn't find item type for id junk");
    EXPECT_THROW(RecompenseParser::parseUserMessage(gameJson("{'wealth.gold': 'much'}")), Error);
}

TEST_F(RewardsTest, ADiffGainsNeitherWhatItTakesAwayNorWhatAHeroSpends) {
    fakeLibrary<Booster>()->add("chest");
    // Removals are ignored rather than subtracted: '-chest' 1 beside '+chest' 2 gains 2, not 1. A
    // hero gains only by a positive '+exp'; the plain 'exp' of 70 is a new total and counts for
    // nothing, unlike the player's own plain 'exp' in the test above.
    const std::pair<const char*, const char*> cases[] = {
        {"{'wealth': {'+gold': 5000, '-premium': 50}}", "gold=5000; "},
        {"{'-wealth': {'gold': 9}, 'inventory': {'by_type': {'booster': {'-chest': 1, '+chest': 2}}}}",
         "inventory=2 chest; "},
        {"{'-exp': 40, 'wealth': {'-gold': 7, '=gold': 12}}", "gold=12; "},
        {"{'heroes': {'by_id': {'pikeman': {'+exp': 8}, 'soldier': {'l': 0, 'exp': 0, '+exp': 5}}}}",
         "hero_exp=8 pikeman, 5 soldier; "},
        {"{'heroes': {'by_id': {'pikeman': {'+exp': -40, 'l': 3}, 'soldier': {'exp': 70}, '=bram': {'exp': 9}, "
         "'-archer': {'+exp': 2}}}}",
         ""},
    };
    for (const auto& [diff, gained] : cases) {
        EXPECT_EQ(contents(RecompenseParser::parseUserMessage(gameJson(diff))), gained) << diff;
    }
}

TEST_F(RewardsTest, EachOperatorCarriesOnlyItsOwnParts) {
    const auto one = reward("[['gold', 5], ['inventory', 'b', 2], ['hero_exp', 'pip', 1], ['avatar', 'a']]");
    const auto two = reward("[['gold', 7], ['inventory', 'a', 5]]");
    const Ptr<RecompenseHelper> none;
    // Sum and difference carry gold, inventory and avatars but drop hero_exp; an item missing on
    // the left counts as 0, hence -5 a.
    EXPECT_EQ(contents(one + two), "gold=12; inventory=2 b, 5 a; avatar=1; ");
    EXPECT_EQ(contents(one - two), "gold=-2; inventory=2 b, -5 a; avatar=1; ");
    EXPECT_EQ(contents(one * 3), "gold=15; ");
    // A null left side acts as an empty record. Abs turns the gold of -7 into 7 but leaves the
    // inventory negative.
    EXPECT_EQ(contents((none - two)->Abs()), "gold=7; inventory=-5 a; ");
    EXPECT_EQ(one + none, one);
    EXPECT_EQ(contents(make<RecompenseHelper>(one)), contents(one));
    // Append changes its first argument, so it comes after every other use of two. It carries
    // fewer kinds than the sum does: the avatar is not taken over.
    RecompenseHelper::Append(two, one);
    EXPECT_EQ(contents(two), "gold=12; inventory=5 a, 2 b; ");

    EXPECT_TRUE(RecompenseHelperInfo::getInfo(reward("[['battle_pass_points', 10], ['avatar', 'a']]")).isEmpty);
    const RecompenseInfo loss = RecompenseHelperInfo::getInfo(none - one);
    EXPECT_TRUE(loss.hasCurrency && loss.hasClaimable && loss.hasMinus && !loss.isEmpty);
    EXPECT_THROW(one->byType(Recompense::inventory), Error);
    EXPECT_THROW(one->byType(Recompense::clan_rating, 1), Error);
}

TEST_F(RewardsTest, ByTypeReplacesOneAmountAndRefusesAKindWithoutOne) {
    const Recompense amounts[] = {
        Recompense::gold,          Recompense::premium,           Recompense::vip_points,  Recompense::exp,
        Recompense::battle_points, Recompense::autobattle_points, Recompense::clan_points, Recompense::tech_points,
        Recompense::avatars,       Recompense::battle_pass_points};
    for (const Recompense kind : amounts) {
        // The three counters start at 30 in all. Replacing one 10 by 40 gives 60, where adding
        // would give 70, and any other kind must leave 30.
        const auto record = reward("[['gold', 10], ['premium', 10], ['avatar', 0], ['exp', 10]]");
        record->byType(kind, 40);
        EXPECT_EQ(record->byType(kind), 40) << enumName(kind);
        EXPECT_EQ(record->gold + record->premium + record->exp,
                  kind == Recompense::gold || kind == Recompense::premium || kind == Recompense::exp ? 60 : 30)
            << enumName(kind);
    }
    const auto avatars = make<RecompenseHelper>();
    avatars->byType(Recompense::avatars, 2);
    EXPECT_EQ(avatars->avatar, 2);

    // Reading first_mate works, as an earlier test does, but writing it throws like the rest of
    // these kinds.
    const Recompense noAmount[] = {Recompense::none,           Recompense::hero_exp,   Recompense::inventory,
                                   Recompense::clan_rating,    Recompense::level_up,   Recompense::enhancement,
                                   Recompense::gear_level,     Recompense::first_mate, Recompense::elite_treasure_hunt,
                                   static_cast<Recompense>(42)};
    const auto record = reward("[['gold', 10], ['inventory', 'rum', 2], ['level_up', 'pip', 3]]");
    record->clan_rating = 7;
    // Taken before the loop to show that a refused write leaves nothing half changed.
    const std::string before = contents(record);
    for (const Recompense kind : noAmount) {
        EXPECT_THROW(record->byType(kind, 1), Error) << static_cast<int>(kind);
    }
    EXPECT_EQ(contents(record), before);
}

TEST_F(RewardsTest, ACopyOwnsItsTablesAndTemporaryButNotTheListsEmptiness) {
    const auto source = reward("[['inventory', 'rum', 2], ['level_up', 'pip', 3], ['temporary', 0, ['gold', 4]]]");
    // Set by hand, since this list is not empty; otherwise a copied flag could not be told from a
    // fresh one.
    source->isListEmpty = true;
    const auto copy = make<RecompenseHelper>(source);
    EXPECT_FALSE(copy->isListEmpty);
    EXPECT_EQ(contents(copy), contents(source));
    ASSERT_TRUE(copy->temporary);
    EXPECT_NE(copy->temporary, source->temporary);
    // Each write goes to the copy, and the source must keep its old values. A shared table or a
    // shared temporary record would show here.
    copy->inventory["rum"] = 9;
    copy->level_up["pip"] = 9;
    copy->temporary->gold = 9;
    EXPECT_EQ(source->inventory.at("rum"), 2);
    EXPECT_EQ(source->level_up.at("pip"), 3);
    EXPECT_EQ(source->temporary->gold, 4);
    const auto blank = make<RecompenseHelper>(Ptr<RecompenseHelper>());
    EXPECT_EQ(contents(blank), "");
    EXPECT_FALSE(blank->temporary || blank->vipInfo || blank->isListEmpty);
}

TEST_F(RewardsTest, BonusesRoundUpButNotOverAFloatsError) {
    const struct {
        int amount;
        float coef;
        int ceiling, round10;
    } cases[] = {
        {100, 1.15f, 115, 120}, {95, 1.3f, 124, 130}, {7, 1.5f, 11, 10}, {120, 1, 120, 120}, {-18, 1, -18, -10}};
    // Ceiling takes 95 * 1.3 = 123.5 to 124. Round10 goes up to a multiple of ten, 123.5 to 130,
    // but half a unit past one is not enough: 7 * 1.5 = 10.5 stays at 10. Up means towards zero
    // for a negative amount, so -18 gives -10.
    for (const auto& [amount, coef, ceiling, round10] : cases) {
        RecompenseHelper record;
        record.gold = record.exp = amount;
        record.multiply(Recompense::gold, coef, Round::Ceiling);
        record.multiply(Recompense::exp, coef, Round::Round10);
        EXPECT_EQ(record.gold, ceiling);
        EXPECT_EQ(record.exp, round10);
    }
    const auto prize = reward("[['premium', 200], ['gold', 99], ['exp', 10]]");
    prize->vipInfo = make<RecompenseHelper::BonusInfo>();
    // The two shares add up to 0.15 for both currencies: 99 * 1.15 = 113.85 becomes 114, and 200 *
    // 1.15 must give 230, not 231 through a float's error. Exp is left as it was.
    prize->vipInfo->vipCurrency = {Round::Ceiling, 0.1f, 0.05f};
    EXPECT_EQ(contents(prize->bakeVIP()), "exp=10; gold=114; premium=230; ");
    // Baking returns another record, so the source can be baked again without the bonus growing.
    EXPECT_EQ(prize->gold, 99);
}

} // namespace
} // namespace tw
