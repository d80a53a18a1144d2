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

    void expectText(const std::string& key) { EXPECT_TRUE(_texts.contains(key)) << key; }

    void expectAbilityTexts(const Json& abilities) {
        for (const auto& [name, ability] : abilities.items()) {
            for (const char* text : {"/name", "/description", "/description_battle"})
                expectText("hero/ability/" + name + text);
        }
    }

    void expectItem(const std::string& item, const Json& tier) {
        EXPECT_TRUE(data("gear.json", "items." + item + ".tier." + tier.dump()).is_object()) << item << ':' << tier;
    }

private:
    Json _texts;
};

TEST_F(SampleDataTest, EveryHeroIsComplete) {
    ASSERT_FALSE(data("heroes.json", "list").empty());
    for (const std::string id : data("heroes.json", "list")) {
        SCOPED_TRACE(id);
        const Json& hero = data("heroes/" + id + ".json");
        EXPECT_EQ(textAt(hero, "ident"), id);
        EXPECT_EQ(std::ssize(valueAt(hero, "levels")), numberAt(hero, "parameters.max_level") + 1);
        expectText("hero/hero/" + id + "_grade_1/name");
        expectText("hero/hero/" + id + "/description");

        const Json& faction = data("factions/" + textAt(hero, "faction") + ".json");
        EXPECT_TRUE(data("battle_tactics.json", "objects").contains(textAt(faction, "tactic")));
        Json abilities = valueAt(hero, "parameters.abilities");
        abilities.update(valueAt(faction, "parameters.abilities"));
        expectAbilityTexts(abilities);
        for (const char* type : {"Attack", "FreeAttack", "Active", "Faction"}) {
            const auto isOfType = [&](const Json& ability) { return textAt(ability, "type") == type; };
            EXPECT_EQ(std::count_if(abilities.begin(), abilities.end(), isOfType), 1) << type;
        }
    }
}

TEST_F(SampleDataTest, GearNamesOnlyItemsThatExist) {
    for (const auto& [id, item] : data("gear.json", "items").items()) {
        for (const auto& [number, tier] : item.at("tier").items()) {
            expectText("item/" + id + '_' + number + "/name");
            expectAbilityTexts(valueAt(tier, "skill"));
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

} // namespace
} // namespace tw::standin
