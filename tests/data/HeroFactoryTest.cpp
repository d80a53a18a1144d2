/*
 * Builds heroes from JSON player records and checks the health, damage, weight and abilities that
 * come out. The fixture merges three gear items and a small hero "bram" into the libraries, and
 * build() passes a record through the hero factory, so an expected number follows from that data
 * plus the record's level, enhancement and worn items.
 */
#include "data/PlayerDataTest.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"

namespace tw {
namespace {

class HeroFactoryTest : public PlayerDataTest {
protected:
    HeroFactoryTest() {
        MergeObject::mergeDictionary(gear->items, gameJson(R"({
            'coat': {'tier.1.attributes': [{'param': 'hp', 'value': 100}]},
            'ruby': {'tier.1.attributes': [{'param': 'hp', 'value': 0.1}, {'param': 'crit', 'value': 0.5}]},
            'book': {'tier.1': {'skill.berserk': {'type': 'passive', 'damage_add': 9}, 'w_params.w_coef_d': 4}}})"));
        MergeObject::mergeObject(*heroes->heroById("bram"), gameJson(R"({
            '=parameters': {'hp': 40, 'd': 10, 'pr': 1, 'crit_k': 2, 'weight': 7.2, 'max_level': 2, 'w_coef_a': 4,
                            'w_coef_hp': 1, 'w_coef_d': 1, 'w_coef_crit': 1, 'abilities.berserk.damage_add': 1},
            'levels': [{'exp': 0}, {'hp': 1, 'exp': 5}, {'hp': 80, 'd': 20, 'weight': 9, 'exp': 30}]})"));
        heroes->defaultParams->w_const = 0;
        // The enhancement case below multiplies by this 1.5: health 80 becomes 120 and damage 20
        // becomes 30.
        heroes->enhanceBonuses[1]["2"] = 1.5f;
    }

    Ptr<GOHero> build(std::string_view record) const {
        return service<IGOHeroFactory>()->getHero("bram",
                                                  MergeObjectUtility::asObject<GOMissionHero>(gameJson(record)));
    }

    // Declared last, yet set before the constructor body runs, which already fills both libraries.
    const Ptr<FakeLibrary<GearTemplate>> gear = fakeLibrary<GearTemplate>();
    const Ptr<IHeroesLibrary> heroes = service<IHeroesLibrary>();
};

TEST_F(HeroFactoryTest, LevelEnhancementAndWornGearMakeTheNumbers) {
    // Without enhancement or worn gear the weight is the level's own, rounded up: 7.2 gives 8.
    // Otherwise it is a product in which the hero's health and damage count by half and the coat's
    // health in full: (80/2 + 100) * 20/2 = 1400. The ruby's 0.1 is a share, so health is 180 *
    // 1.1 = 198 and weight 1400 * 1.1 = 1540. The book raises w_coef_d from 1 to 4, giving 40 *
    // (10 * 4).
    const struct {
        const char* record;
        double health, damage;
        int weight;
    } cases[] = {
        {"{'l': 1}", 40, 10, 8},
        {"{'l': 2, 'gear': [{'item_id': 'coat', 'tier': 1}, {'item_id': 'lost', 'equipped': 1}]}", 80, 20, 9},
        {"{'l': 2, 'enhancement': 1}", 120, 30, 60 * 15},
        {"{'l': 2, 'gear': [{'item_id': 'coat', 'tier': 1, 'equipped': 1}]}", 180, 20, 140 * 10},
        {"{'l': 2, 'gear': [{'item_id': 'coat', 'tier': 1, 'equipped': 1}], 'gems': [{'item_id': 'ruby', 'tier': 1, "
         "'equipped': 1}]}",
         198, 20, 1540},
        {"{'l': 2, 'skillbooks': [{'item_id': 'book', 'tier': 1, 'equipped': 1}]}", 80, 20, 40 * 40},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.record);
        const Ptr<GOHero> hero = build(expected.record);
        EXPECT_FLOAT_EQ(hero->CurrentHealth(), expected.health);
        EXPECT_DOUBLE_EQ(hero->BaseDamage, expected.damage);
        EXPECT_EQ(hero->BaseCritChance, 0);
        EXPECT_EQ(hero->Weight, expected.weight);
    }
    // Entries are indexed by level and their exp is a running total, so level 1 needs 30 - 5 = 25.
    // Level 3 lies past the last entry and cannot be built.
    EXPECT_EQ(build("{'l': 1}")->ExpToLevelUp(), 25);
    EXPECT_EQ(build("{'merc_id': 'm', 'expired_at': 9}")->Expired_at, 9);
    EXPECT_THROW(build("{'l': 3}"), Error);
}

TEST_F(HeroFactoryTest, TakingABookOffKeepsTheHerosOwnAbilityOfThatName) {
    const Ptr<GOHero> hero = build("{'l': 1, 'skillbooks': [{'item_id': 'book', 'tier': 1, 'equipped': 1}]}");
    // Filters the list anew on every call, so the second check sees it after the removal. The 1 is
    // the hero's own ability, the 9 the book's.
    const auto berserkDamage = [&] {
        return hero->HeroAbilities
            .filter([](const Ptr<GOHeroAbility>& ability) { return ability->AbilityName == "berserk"; })
            .map([](const Ptr<GOHeroAbility>& ability) { return ability->damage_add; });
    };
    EXPECT_THAT(berserkDamage(), testing::ElementsAre(1, 9));
    service<IGOHeroFactory>()->removeExtraAbility(hero);
    EXPECT_THAT(berserkDamage(), testing::ElementsAre(1));
}

} // namespace
} // namespace tw
