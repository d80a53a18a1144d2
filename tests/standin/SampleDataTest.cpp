/*
 * Checks the shipped content for broken references by walking it through the backend's content.
 * Each test starts from one list (heroes, gear, rank shares) and follows its identifiers into
 * other data files and into the merged en_US texts. The helpers use EXPECT, so one run reports the
 * broken links it meets instead of stopping at the first.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

/// Catches the slips that editing content/data by hand invites.
class SampleDataTest : public RulesTest {
protected:
    void SetUp() override {
        startAs("veteran");
        _texts = backend().content().mergeFolder("data/localization/en_US");
    }

    const Json& data(const std::string& file, std::string_view path = {}) {
        return valueAt(backend().content().json("data/" + file), path);
    }

    // The key itself is the failure message, so the report names the text to add.
    void expectText(const std::string& key) { EXPECT_TRUE(_texts.contains(key)) << key; }

    void expectAbilityTexts(const Json& abilities) {
        for (const auto& [name, ability] : abilities.items()) {
            for (const char* text : {"/name", "/description", "/description_battle"})
                expectText("hero/ability/" + name + text);
        }
    }

    // The tier is a number in the data, and dump() makes it a path segment: tier 2 of an item is
    // looked up at items.<item>.tier.2. A tier written as a string would keep its quotes and not
    // be found.
    void expectItem(const std::string& item, const Json& tier) {
        EXPECT_TRUE(data("gear.json", "items." + item + ".tier." + tier.dump()).is_object()) << item << ':' << tier;
    }

private:
    Json _texts;
};

TEST_F(SampleDataTest, EveryHeroIsComplete) {
    // Without this, an empty list would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(data("heroes.json", "list").empty());
    for (const std::string id : data("heroes.json", "list")) {
        SCOPED_TRACE(id);
        const Json& hero = data("heroes/" + id + ".json");
        EXPECT_EQ(textAt(hero, "ident"), id);
        // The levels count one more entry than the top level: a max_level of 3 needs 4 of them.
        EXPECT_EQ(std::ssize(valueAt(hero, "levels")), numberAt(hero, "parameters.max_level") + 1);
        expectText("hero/hero/" + id + "_grade_1/name");
        expectText("hero/hero/" + id + "/description");

        const Json& faction = data("factions/" + textAt(hero, "faction") + ".json");
        EXPECT_TRUE(data("battle_tactics.json", "objects").contains(textAt(faction, "tactic")));
        // A copy, since update() below adds the faction's abilities to it. Where both use the same
        // name, the faction's entry replaces the hero's.
        Json abilities = valueAt(hero, "parameters.abilities");
        abilities.update(valueAt(faction, "parameters.abilities"));
        expectAbilityTexts(abilities);
        for (const char* type : {"Attack", "FreeAttack", "Active", "Faction"}) {
            const auto isOfType = [&](const Json& ability) { return textAt(ability, "type") == type; };
            // The count runs over the hero's and the faction's abilities together, so a type that
            // both provide under different names fails just as a missing one does.
            EXPECT_EQ(std::count_if(abilities.begin(), abilities.end(), isOfType), 1) << type;
        }
    }
}

TEST_F(SampleDataTest, GearNamesOnlyItemsThatExist) {
    for (const auto& [id, item] : data("gear.json", "items").items()) {
        for (const auto& [number, tier] : item.at("tier").items()) {
            expectText("item/" + id + '_' + number + "/name");
            expectAbilityTexts(valueAt(tier, "skill"));
            // An ingredient is an array that begins with the item and its tier.
            for (const Json& ingredient : valueAt(tier, "craft.recipe"))
                expectItem(ingredient.at(0), ingredient.at(1));
        }
    }
    for (const Json& hero : data("heroes_gear.json", "heroes")) {
        for (const Json& tier : hero.at("tier")) {
            for (const Json& slot : tier.at("slots"))
                expectItem(slot.at("item_id"), slot.at("tier"));
        }
    }
}

// A rank subscription's daily share is handed out as the free quest of a gift card of its shop: the quest pays what
// the option pays a day, the card is there to claim it, and the card has its name.
TEST_F(SampleDataTest, EveryRankShareHasItsGiftAndPaysTheOptionsDay) {
    const Json boosters = backend().content().mergeFolder("data/boosters");
    for (const auto& [subscription, options] : backend().content().json("standin/rank_shares.json").items()) {
        for (const auto& [option, quest] : options.items()) {
            SCOPED_TRACE(subscription + " " + option);
            Json daily = Json::array();
            for (const Json& entry :
                 data("subscriptions.json", "objects." + subscription + ".options." + option + ".rewards")) {
                // Entries of the "temporary" kind are no part of what the quest has to pay. The
                // rest keep their order, which matters because arrays are compared element by
                // element.
                if (entry.at(0) != "temporary")
                    daily.push_back(entry);
            }
            // An option with nothing but temporary rewards would otherwise match a quest that pays
            // nothing.
            EXPECT_FALSE(daily.empty());
            EXPECT_EQ(data("quests/" + quest.get<std::string>() + ".json", "rewards"), daily);
            int gifts = 0;
            for (const auto& [id, booster] : boosters.items()) {
                // A booster that gives the same quest in another shop category does not count as
                // the gift.
                if (textAt(booster, "quest_for_free") == quest &&
                    textAt(booster, "client.category") == "prem_subscription") {
                    ++gifts;
                    expectText("dialog/shop/item/" + id + "/name");
                }
            }
            EXPECT_EQ(gifts, 1);
        }
    }
}

} // namespace
} // namespace tw::standin
