#include "game/heroes/development/tasks/views/HeroRequirementItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(HeroRequirementItem, _frame, _image);

void HeroRequirementItem::show(const HeroRequirement& requirement) {
    std::string faction = requirement.hero_faction;
    std::erase(faction, ':');
    _frame->setSprite(GUIUtils::getBundledSprite(
        SpritesFolder, format(RarityRequirementPathFormat, enumName(requirement.hero_rarity))));
    _image->setSprite(GUIUtils::getBundledSprite(SpritesFolder, format(FactionRequirementPathFormat, faction)));
    object()->setActive(true);
}

} // namespace tw
