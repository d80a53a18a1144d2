#pragma once

#include "base/Record.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHeroTemplateAbility;

/// The passive and aura abilities that the battle engine treats specially.
struct AbilityName {
    static constexpr const char* FactionDamageBonus = "faction_damage_bonus";
    static constexpr const char* InitiativeBuff = "initiative_buff";
    static constexpr const char* InitiativeDebuff = "initiative_debuff";
    static constexpr const char* DodgeAura = "block_aura";
    static constexpr const char* AntiDodgeAura = "antiblock_aura";
    static constexpr const char* CritConstant = "faction_crit";
    static constexpr const char* CritAura = "crit_aura";
    static constexpr const char* BonusCritDamage = "bonus_crit_damage";
    static constexpr const char* FreeAttackAOE = "aoe_free_attack";
    static constexpr const char* Berserk = "berserk";
    static constexpr const char* InitialRage = "init_rage";
    static constexpr const char* KamikazeAbility = "death_aoe";
};

/// One ability of a battle hero. Durations count battle rounds.
struct GOHeroAbility : Record {
    GOHeroAbility() = default;

    /// Takes the template's numbers; the name and the kinds are left to the caller.
    explicit GOHeroAbility(const GOHeroTemplateAbility& source);

    bool IsActive = true;
    std::string AbilityName;
    tw::AbilityType AbilityType = tw::AbilityType::Active;
    float damage_add = 0;
    float damage_coef = 0;
    float armor_coef = 0;
    float attack_success = 0;
    float attack_fail = 0;
    float normal_coef_low = 0.25f;
    float heal_coef = 0;
    float block_chance = 0;
    float add_rage_coef = 0;
    float add_rage = 0;
    int initiative_mod = 0;
    float crit_chance_static = 0;
    float crit_chance_mod = 0;
    float crit_damage = 0;
    float stamina_reduction_coef = 0;
    float additional_freeattack_chance = 0;
    GOHeroFaction target_faction = GOHeroFaction::undefined;
    int duration = 0;
    int buff_duration = 0;
    tw::BuffType BuffType = tw::BuffType::Positive;
    bool IsExtraAbility = false; // taught by a skill book

    TW_RECORD(GOHeroAbility);
};

} // namespace tw
