#pragma once

// The static description of a hero or a faction, as read from its data file.

#include "base/Record.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHeroCustomization;
struct RecompenseHelper;

struct GOHeroTemplateAbility : Record {
    std::string type; // an AbilityType name in any letter case
    float attack_success = 0;
    float attack_fail = 0;
    float damage_coef = 0;
    int damage_add = 0;
    float armor_coef = 0;
    float heal_coef = 0;
    float block_chance = 0;
    float add_rage_coef = 0;
    float add_rage = 0;
    int initiative_mod = 0;
    float crit_chance_static = -1; // -1 for none
    float crit_chance_mod = 0;
    float crit_damage = -1; // -1 for none
    float stamina_reduction_coef = 1;
    float additional_freeattack_chance = 0;
    GOHeroFaction target_faction = GOHeroFaction::undefined;
    int duration = 0;
    int buff_duration = 0;

    TW_RECORD(GOHeroTemplateAbility);
};

/// A hero's numbers at one level.
struct GOHeroTemplateGradeLevel : Record {
    double hp = 0;
    double d = 0; // damage
    double crit = 0;
    float weight = 0;
    int exp = 0; // the total needed to reach the level
    Ptr<RecompenseHelper> price;

    TW_RECORD(GOHeroTemplateGradeLevel);
};

struct GOHeroTemplateParams : Record {
    std::string model_prefab;
    std::string weapon_prefab;
    double hp = 0;
    double d = 0; // damage
    float d_scatter_coef = 0;
    int pr = 0;        // initiative
    double crit = 0;   // chance
    double crit_k = 0; // critical damage
    int stamina = 0;
    float weight = 0;
    int base_kill_exp = 0;
    int level2_exp = 0;
    int max_level = 0;
    StringMap<Ptr<GOHeroTemplateAbility>> abilities;

    // How much each parameter counts in the hero's weight.
    double w_coef_hp = 0;
    double w_coef_d = 0;
    double w_coef_crit = 0;
    double w_coef_pr = 0;
    double w_coef_a = 0;
    double w_const = 0;

    Ptr<GOHeroTemplateGradeLevel> toGradeLevel() const;

    TW_RECORD(GOHeroTemplateParams);
};

struct GOHeroTemplate : Record {
    std::string ident;
    HeroType type{};
    GOHeroRarity rarity = GOHeroRarity::common;
    GOHeroFaction faction = GOHeroFaction::undefined;
    std::string weapon_prefab;
    std::string model_prefab;
    Ptr<GOHeroTemplateParams> parameters;
    List<Ptr<GOHeroTemplateGradeLevel>> levels; // indexed by level, from 0
    std::string tactic;
    int gender = 0; // 1 for male
    std::string youtube_id;
    std::string small_portrait = "ava_missing_1";
    Ptr<GOHeroCustomization> customization;

    TW_RECORD(GOHeroTemplate);
};

} // namespace tw
