/*
 * Makes a battle ability out of a template's ability by copying its numbers. The factory then
 * fills in the name, the ability type and the skill book mark, which are not plain numbers of the
 * source.
 */
#include "game/data/heroes/GOHeroAbility.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHeroTemplate.h"

namespace tw {

TW_FIELDS(GOHeroAbility, IsActive, AbilityName, AbilityType, damage_add, damage_coef, armor_coef, attack_success,
          attack_fail, normal_coef_low, heal_coef, block_chance, add_rage_coef, add_rage, initiative_mod,
          crit_chance_static, crit_chance_mod, crit_damage, stamina_reduction_coef, additional_freeattack_chance,
          target_faction, duration, buff_duration, BuffType, IsExtraAbility);

// Members missing from this list keep the defaults of their declarations: normal_coef_low stays
// 0.25, IsActive stays true and BuffType stays Positive. A new number in the template has to be
// added here, or the battle ability silently keeps its default.
GOHeroAbility::GOHeroAbility(const GOHeroTemplateAbility& source)
    : damage_add(static_cast<float>(source.damage_add)),
      damage_coef(source.damage_coef),
      armor_coef(source.armor_coef),
      attack_success(source.attack_success),
      attack_fail(source.attack_fail),
      heal_coef(source.heal_coef),
      block_chance(source.block_chance),
      add_rage_coef(source.add_rage_coef),
      add_rage(source.add_rage),
      initiative_mod(source.initiative_mod),
      crit_chance_static(source.crit_chance_static),
      crit_chance_mod(source.crit_chance_mod),
      crit_damage(source.crit_damage),
      stamina_reduction_coef(source.stamina_reduction_coef),
      additional_freeattack_chance(source.additional_freeattack_chance),
      target_faction(source.target_faction),
      duration(source.duration),
      buff_duration(source.buff_duration) {}

} // namespace tw
