#pragma once

#include "game/data/heroes/HeroEnums.h"

namespace tw {

class HeroAbilityFactory;
class IBattleParameters;
class RandomWithChance;
struct GOHero;
struct GOHeroAbility;

/// The computer's choices in a battle: targets, special abilities and tactics. One serves all battles in turn.
class IBattleGeneratorAI : public virtual Object {
public:
    using Heroes = List<Ptr<GOHero>>;

    /// Forgets the battle before.
    virtual void init(const Ptr<RandomWithChance>& random, const Ptr<IBattleParameters>& parameters,
                      const Ptr<HeroAbilityFactory>& abilityFactory) = 0;

    /// Which of `heroes` spends the side's rage; nobody when all are stunned.
    virtual Ptr<GOHero> getHeroWithSpecial(const Heroes& heroes, const Heroes& enemies) = 0;
    /// The hero's first ability of that type, or else its ordinary attack.
    virtual Ptr<GOHeroAbility> getHeroAbility(const GOHero& hero, AbilityType abilityType) const = 0;

    /// Forces the next answer of `getEnemy`.
    virtual void setNextEnemy(const Ptr<GOHero>& enemy) = 0;
    /// A random one of the enemies, or one that is weighted towards the most dangerous.
    virtual Ptr<GOHero> getEnemy(const Ptr<GOHero>& attacker, const Heroes& enemies, bool isRandomChoise) = 0;
    /// The chance, in percent, of going for the most dangerous enemy.
    virtual void setAttackProbability(float newValue) = 0;

    /// An index, or -1 for no tactic. Both sides choose alike.
    virtual int getTactic(int tacticsCount, bool isPlayer) = 0;
};

} // namespace tw
