#pragma once

#include "game/data/heroes/BattleEnums.h"
#include "game/data/heroes/GOHeroBuff.h"

namespace tw {

/// The buffs and debuffs on one battle hero, and what they add up to. Nothing is cached.
class HeroBuffs final : public virtual Object {
public:
    /// In the order in which they were added. Read as a list: no rule reads past its end, where an index throws.
    List<Ptr<GOHeroBuff>> buffs;

    int Count() const { return buffs.count(); }

    /// A buff replaces the one of the same name from the same hero; buffs that nobody cast pile up.
    void addBuff(const Ptr<GOHeroBuff>& newBuff);
    void removeBuff(const Ptr<GOHeroBuff>& buff);

    // The four stages of a turn's end, in their order.
    void removeTacticBuff();
    void checkBuffs(HeroRole role, bool isStepWithDamage, bool isSpecialStep);
    void removeInvalidBuffs();
    void activateNewBuffs();

    // Of the buffs that the interface shows.
    int positiveBuffsCount() const;
    int negativeBuffsCount() const;

    bool Stun() const;
    bool Poisoned() const;
    bool PoisonedPassive() const;
    float PoisonDamage() const;
    Ptr<GOHero> Poisoner() const;
    Ptr<GOHero> Provoker() const;

    /// One plus all damage bonuses, and the bonuses that hold against every faction.
    float DamageCoef() const;
    float DamageBonusAllFractions() const;
    float DamageReduction() const;

    // A stunned hero never blocks.
    float BlockChance() const;
    float MaleBlockChance() const;
    float getSumBlockChance(bool collectMaleBlockChance) const;

    // The multipliers combine by their excess over one: 1.2 and 1.3 give 1.5.
    std::optional<float> CritChanceStatic() const;
    float CritChanceCoef() const;
    float CritChanceMod() const;
    std::optional<float> CritDamage() const;
    float CritDamageCoef() const;

    float AdditionalHealth() const;
    float AdditionalRageCoef() const;
    float SpecialRageValue() const;
    float StaminaReductionCoef() const;
    int InitiativeMod() const;
};

} // namespace tw
