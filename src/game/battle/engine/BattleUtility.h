#pragma once

// Rates how hard a battle is: the parties' weights, raised or lowered by the hate between their factions.

#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHero;
struct GOHeroAbility;

enum class BattleDifficulty { Easy, Normal, Hard };
TW_ENUM(BattleDifficulty);

struct BattleDifficultyResult {
    BattleDifficulty battleDifficulty = BattleDifficulty::Easy;
    BattleDifficulty environmentDifficulty = BattleDifficulty::Easy; // with a random spread
    double weightRatio = 0;                                          // not finite without opponents
    double playerWeight = 0;
};

namespace BattleUtility {

struct Weight {
    double basew = 0; // the plain sum
    double hatew = 0; // adjusted by hate
};

struct BattleWeights {
    Weight player;
    Weight opponent;
};

/// The hero's first ability of that type, if it has one.
Ptr<GOHeroAbility> getAbility(const Ptr<GOHero>& hero, AbilityType type);

/// A hero without a faction ability hates nobody.
Weight calculateHateWeights(const List<Ptr<GOHero>>& selfHeroes, const List<Ptr<GOHero>>& enemyHeroes);
BattleWeights calculateWeights(const List<Ptr<GOHero>>& allHeroes);

BattleDifficulty getBattleDifficulty(double ratio, bool hasOpponent);
BattleDifficulty getEnvironmentDifficulty(double ratio);

/// Takes both parties in one list; each hero's `Side` tells them apart.
BattleDifficultyResult getBattleDifficulty(const List<Ptr<GOHero>>& allHeroes);

} // namespace BattleUtility
} // namespace tw
