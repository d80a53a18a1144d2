/*
 * Weighs the two parties and grades the player's chances from the ratio. The heroes are split by
 * side, each hero's weight is adjusted by faction hate, and the sums give one ratio. That ratio is
 * graded twice: as it stands for the battle, and with a random shift for the environment.
 */
#include "game/battle/engine/BattleUtility.h"

#include "base/Fields.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"

#include <cmath>

namespace tw {

TW_ENUM_VALUES(BattleDifficulty, Easy, Normal, Hard);

namespace {

using Heroes = List<Ptr<GOHero>>;

constexpr int kSpreadPercent = 20;

// Works one way: the other hero may not hate back.
bool hates(const Ptr<GOHero>& hero, const Ptr<GOHero>& other) {
    const Ptr<GOHeroAbility> hate = BattleUtility::getAbility(hero, AbilityType::Faction);
    return hate && hate->target_faction == other->Faction;
}

// Hating more enemies than hate the hero raises its weight, the reverse lowers it. With weight
// 100, a coefficient of 0.5 and four enemies, of which three are hated and one hates back, the
// exponent is 0.5 and the result about 122. Without a faction ability the base is 1, so the weight
// stays as it is. The list must not be empty, since its count is the divisor.
float hateWeight(const Ptr<GOHero>& hero, const Heroes& enemies) {
    const Ptr<GOHeroAbility> hate = BattleUtility::getAbility(hero, AbilityType::Faction);
    const auto hated = static_cast<float>(enemies.countIf([&](const auto& enemy) { return hates(hero, enemy); }));
    const auto haters = static_cast<float>(enemies.countIf([&](const auto& enemy) { return hates(enemy, hero); }));
    const float exponent = (hated - haters) / static_cast<float>(enemies.count());
    const float base = 1 + (hate ? hate->damage_coef : 0);
    return static_cast<float>(hero->Weight) * static_cast<float>(std::pow(double{base}, double{exponent}));
}

// Both limits are inclusive, and the lower one must come first. A ratio that is not a number fails
// both comparisons and ends as `Easy`.
BattleDifficulty grade(double ratio, double hardUpTo, double normalUpTo) {
    if (ratio <= hardUpTo) {
        return BattleDifficulty::Hard;
    }
    return ratio <= normalUpTo ? BattleDifficulty::Normal : BattleDifficulty::Easy;
}

} // namespace

Ptr<GOHeroAbility> BattleUtility::getAbility(const Ptr<GOHero>& hero, AbilityType type) {
    return hero->HeroAbilities.find([type](const auto& ability) { return ability->AbilityType == type; });
}

BattleUtility::Weight BattleUtility::calculateHateWeights(const Heroes& selfHeroes, const Heroes& enemyHeroes) {
    Weight weight;
    for (const Ptr<GOHero>& hero : selfHeroes) {
        // Without enemies there is nothing to hate and no count to divide by, so both sums take
        // the plain weight.
        if (enemyHeroes.empty()) {
            weight.basew += hero->Weight;
            weight.hatew += hero->Weight;
        } else if (!hero->HeroAbilities.empty()) {
            weight.basew += hero->Weight;
            weight.hatew += hateWeight(hero, enemyHeroes);
        }
    }
    return weight;
}

BattleUtility::BattleWeights BattleUtility::calculateWeights(const Heroes& allHeroes) {
    const Heroes player = allHeroes.filter([](const auto& hero) { return hero->Side == HeroSide::Player; });
    // Whoever is not on the player's side counts as an opponent.
    const Heroes opponent = allHeroes.filter([](const auto& hero) { return hero->Side != HeroSide::Player; });
    return {calculateHateWeights(player, opponent), calculateHateWeights(opponent, player)};
}

// Without opponents the ratio means nothing, so the grade is fixed.
BattleDifficulty BattleUtility::getBattleDifficulty(double ratio, bool hasOpponent) {
    return hasOpponent ? grade(ratio, 0.8, 1.3) : BattleDifficulty::Normal;
}

// Its limits lie higher than the battle's: 0.85 is `Normal` there but `Hard` here.
BattleDifficulty BattleUtility::getEnvironmentDifficulty(double ratio) {
    return grade(ratio, 0.9, 1.5);
}

BattleDifficultyResult BattleUtility::getBattleDifficulty(const Heroes& allHeroes) {
    const BattleWeights weights = calculateWeights(allHeroes);
    // The opponents' plain sum is enough, as their hate has already lowered the player's weight
    // through the exponent.
    const double ratio = weights.player.hatew / weights.opponent.basew;
    // The seeds service gives the clock's milliseconds in play and a fixed seed in tests; the upper end is left out.
    const double spread = Random(service<IRandomSeeds>()->nextSeed()).next(-kSpreadPercent, kSpreadPercent) / 100.0;
    // The shift reaches the environment's grade alone; the stored ratio is the unshifted one.
    const BattleDifficultyResult result{getBattleDifficulty(ratio, weights.opponent.basew > 0),
                                        getEnvironmentDifficulty(ratio + spread), ratio, weights.player.hatew};
    // The weighing also serves tools and tests that bind no log; the figures are only a diagnosis.
    if (const Ptr<ILog> log = TheGame::ioc().getClass<ILog>(true)) {
        log->LogFormat("BattleDifficulty",
                       "Party weights: player {0}, opponent {1}, original ratio {2}, rEnv {3}, "
                       "battle difficulty {4}, environment difficulty {5}",
                       weights.player.hatew, weights.opponent.basew, ratio, spread, result.battleDifficulty,
                       result.environmentDifficulty);
    }
    return result;
}

} // namespace tw
