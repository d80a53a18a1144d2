/*
 * Names the fields of the hero task records and decides by faction and rarity whether a hero fits
 * a task's slot.
 */
#include "game/data/heroes/HeroTasks.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(HeroRequirement, hero_rarity, hero_faction);
TW_ENUM_VALUES(HeroTaskData::Status, open, run, complete);
TW_FIELDS(HeroTaskData::Localization, title, description);
TW_FIELDS(HeroTaskData, ident, status, duration, ending_at, bonus, team, run_team, req_weight, base_rewards,
          bonus_rewards, l10n, picture, rarity, is_skippable, skip_cost, skip_currency);
TW_FIELDS(HeroTasks, active);

bool HeroRequirementExtension::anyFaction(const HeroRequirement& requirement) {
    return requirement.hero_faction.empty() || requirement.hero_faction == ":any";
}

// Reads the built battle hero, so `goHero` must be set. Rarity has to match exactly: a legendary
// hero does not fit a rare slot. The faction's name is compared letter for letter.
bool HeroRequirementExtension::meets(const PlayerHero& hero, const HeroRequirement& requirement) {
    const bool factionFits = anyFaction(requirement) || enumName(hero.goHero->Faction) == requirement.hero_faction;
    return factionFits && requirement.hero_rarity == hero.goHero->Rarity;
}

} // namespace tw
