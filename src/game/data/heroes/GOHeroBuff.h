#pragma once

#include "base/Record.h"
#include "base/Weak.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHero;

/// One effect that the battle engine has placed on a hero. It names heroes weakly, since a hero can buff itself.
struct GOHeroBuff : Record {
    std::string BuffName;
    bool IsActive = false;
    bool ShowInInterface = false;
    Weak<GOHero> Buffer; // who cast it
    bool RemoveOnBufferDeath = false;
    int Rounds = 0; // left to run
    bool IsInfinite = false;
    AbilityType BuffAbilityType = AbilityType::Active;
    tw::BuffType BuffType = tw::BuffType::Positive;
    float AdditionalDamage = 0;
    float DamageCoef = 0;
    float RangeDamageCoef = 0;
    float ArmorCoef = 0;
    float AdditionalRageCoef = 0;
    float SpecialRageValue = 0;
    float CritChanceStatic = -1; // -1 for none
    float CritChanceCoef = 0;
    float CritChanceMod = 0;
    float CritDamage = -1; // -1 for none
    float CritDamageCoef = 0;
    float SelfDamagePercent = 0;
    float BlockChance = 0;
    float MaleBlockChance = 0;
    float AdditionalHealth = 0;
    bool Stun = false;
    bool Poisoned = false;
    bool PoisonedPassive = false;
    float PoisonDamage = 0; // each round
    Weak<GOHero> Poisoner;
    Weak<GOHero> Provoker;
    int InitiativeMod = 0;
    float StaminaReductionCoef = 1;
    GOHeroFaction TargetFaction = GOHeroFaction::undefined;

    BuffSubtype Subtype() const;

    TW_RECORD(GOHeroBuff);
};

} // namespace tw
