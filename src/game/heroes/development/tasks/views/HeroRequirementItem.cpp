/*
 * Turns a task's hero requirement into a frame picture for the rarity and an emblem for the
 * faction, and explains it in a tooltip when tapped. show may be called again on the same item, so
 * it also undoes the look that an earlier rarity left behind.
 */
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/graphics/scenery/MaterialRandomizer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(HeroRequirementItem, _frame, _image);

void HeroRequirementItem::show(const HeroRequirement& requirement) {
    std::string faction = requirement.hero_faction;
    // The sprite names carry no colon: a faction "a:b" is looked up as "faction_ab".
    std::erase(faction, ':');
    _frame->setSprite(GUIUtils::getBundledSprite(
        SpritesFolder, format(RarityRequirementPathFormat, enumName(requirement.hero_rarity))));
    _image->setSprite(GUIUtils::getBundledSprite(SpritesFolder, format(FactionRequirementPathFormat, faction)));
    showRarityLook(requirement.hero_rarity);
    // A copy, because the tooltip needs the requirement later, when the caller's reference may be
    // gone.
    _requirement = make<HeroRequirement>(requirement);
    object()->setActive(true);
}

// An epic frame shimmers through a copy of its own, masked by its picture; a slot shown again with another rarity
// loses it.
void HeroRequirementItem::showRarityLook(GOHeroRarity rarity) {
    if (rarity == GOHeroRarity::epic) {
        GUIUtils::setRarityMaterial(_frame, rarity, SpritesFolder);
        return;
    }
    GUIUtils::tryDestroyMaterial(_frame);
    // A frame may have no shimmer component, in which case there is nothing to switch off.
    if (const Ref<MaterialRandomizer> shimmer = _frame->getComponent<MaterialRandomizer>()) {
        shimmer->setEnabled(false);
    }
}

void HeroRequirementItem::whenStarted() {
    object()->getOrAddComponent<Button>()->onClick += bind(this, &HeroRequirementItem::showTooltip);
}

/// Which hero the slot asks for.
void HeroRequirementItem::showTooltip() {
    // A tap can come before the first show, when there is no requirement to explain yet.
    if (!_requirement) {
        return;
    }
    Tooltip::Settings settings(Tooltip::Type::hero_requirement, "", object());
    settings.records = {_requirement};
    Tooltip::show(std::move(settings), object());
}

} // namespace tw
