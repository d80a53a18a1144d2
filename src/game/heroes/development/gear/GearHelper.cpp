/*
 * Builds the description text that gear views show and gives them a common sort order. The item's
 * type picks the path: a gem tooltip has its own format, a skill book gets its abilities' numbers
 * injected, and the rest use the localized text as it is. The functions keep no state of their
 * own.
 */
#include "game/heroes/development/gear/GearHelper.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/StringInjectExtension.h"

namespace tw::GearHelper {
namespace {

// Shows the first attribute alone, as a percentage: 0.25 becomes 25. Without a tier or attributes
// the number is left blank.
std::string gemTooltip(const GearWrapper& gem) {
    const Ptr<TierData> tier = gem.templateTier();
    const std::string percent =
        tier && !tier->attributes.empty() ? toString(tier->attributes.front()->value * 100) : "";
    return format(service<ILocalization>()->localizedOrKey("dialog/hover/gem", gem.id, "description"), percent);
}

std::string injectSkills(std::string description, const TierData& tier) {
    for (const auto& [name, source] : tier.skill) {
        // A new ability is built for the injection, so the name and type set below do not alter
        // the template's data. An unknown type name counts as Active.
        const auto ability = make<GOHeroAbility>(*source);
        ability->AbilityName = text::toLower(name);
        ability->AbilityType = enumFromName<AbilityType>(source->type, true).value_or(AbilityType::Active);
        description = StringInjectExtension::Inject(description, *ability);
    }
    return description;
}

} // namespace

std::string getSpecialDescription(const GearWrapper& gear, bool onTooltip) {
    // Gear without a template is treated as plain gear.
    const GOInventoryType type = gear.template_ ? gear.template_->type : GOInventoryType::gear_item;
    if (type == GOInventoryType::gear_gem && onTooltip) {
        return gemTooltip(gear);
    }
    // Plain gear shares one text across its tiers, while other types have one for each: id "x" at
    // tier 2 looks up "x_2".
    const std::string key = type == GOInventoryType::gear_item ? gear.id : format("{0}_{1}", gear.id, gear.tier);
    const std::string description = service<ILocalization>()->localizedOrKey("item", key, "description");
    const Ptr<TierData> tier = gear.templateTier();
    return type == GOInventoryType::gear_skillbook && tier ? injectSkills(description, *tier) : description;
}

int compareTierFactionIdent(const GearWrapper& first, const GearWrapper& second) {
    // The tier is negated so that higher ones sort first: tiers 3 and 1 compare as -3 and -1.
    const auto key = [](const GearWrapper& gear) {
        return std::tuple(-gear.tier, gear.template_ ? gear.template_->faction : GOHeroFaction::undefined, gear.id);
    };
    // The difference of the two comparisons gives 1, 0 or -1.
    return (key(first) > key(second)) - (key(first) < key(second));
}

} // namespace tw::GearHelper
