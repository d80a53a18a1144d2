/*
 * Names the fields of the static hero records and makes a level record out of a hero's base
 * parameters. The records nest: a template holds its parameters and its list of levels, and the
 * parameters hold the abilities.
 */
#include "game/data/heroes/GOHeroTemplate.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHeroCustomization.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(GOHeroTemplateAbility, type, attack_success, attack_fail, damage_coef, damage_add, armor_coef, heal_coef,
          block_chance, add_rage_coef, add_rage, initiative_mod, crit_chance_static, crit_chance_mod, crit_damage,
          stamina_reduction_coef, additional_freeattack_chance, target_faction, duration, buff_duration);
TW_FIELDS(GOHeroTemplateGradeLevel, hp, d, crit, weight, exp, price);
TW_FIELDS(GOHeroTemplateParams, model_prefab, weapon_prefab, hp, d, d_scatter_coef, pr, crit, crit_k, stamina, weight,
          base_kill_exp, level2_exp, max_level, abilities, w_coef_hp, w_coef_d, w_coef_crit, w_coef_pr, w_coef_a,
          w_const);
TW_FIELDS(GOHeroTemplate, ident, type, rarity, faction, weapon_prefab, model_prefab, parameters, levels, tactic, gender,
          youtube_id, small_portrait, customization);

// Makes a new record on each call, so changing it leaves the parameters alone. Experience stays 0
// and the price stays empty, because nothing here fills them.
Ptr<GOHeroTemplateGradeLevel> GOHeroTemplateParams::toGradeLevel() const {
    const auto grade = make<GOHeroTemplateGradeLevel>();
    grade->hp = hp;
    grade->d = d;
    grade->crit = crit;
    grade->weight = weight;
    return grade;
}

} // namespace tw
