/*
 * Sorts a buff into attack, defend or passive by looking at which of its effects are set.
 */
#include "game/data/heroes/GOHeroBuff.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHero.h"

namespace tw {

TW_FIELDS(GOHeroBuff, BuffName, IsActive, ShowInInterface, RemoveOnBufferDeath, Rounds, IsInfinite, BuffAbilityType,
          BuffType, AdditionalDamage, DamageCoef, RangeDamageCoef, ArmorCoef, AdditionalRageCoef, SpecialRageValue,
          CritChanceStatic, CritChanceCoef, CritChanceMod, CritDamage, CritDamageCoef, SelfDamagePercent, BlockChance,
          MaleBlockChance, AdditionalHealth, Stun, Poisoned, PoisonedPassive, PoisonDamage, InitiativeMod,
          StaminaReductionCoef, TargetFaction);

BuffSubtype GOHeroBuff::Subtype() const {
    // The declared type wins over the effects: a Passive buff with a DamageCoef of 0.2 is still
    // Passive.
    if (BuffType == tw::BuffType::Passive) {
        return BuffSubtype::Passive;
    }
    // Attack is tested before defence, so a buff with both Stun and BlockChance counts as Attack.
    if (AdditionalDamage != 0 || DamageCoef != 0 || RangeDamageCoef != 0 || Stun || Poisoned || Provoker) {
        return BuffSubtype::Attack;
    }
    return ArmorCoef != 0 || BlockChance != 0 ? BuffSubtype::Defend : BuffSubtype::Passive;
}

} // namespace tw
