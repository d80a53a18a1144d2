#include "game/events/tournaments/TournamentReward.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(TournamentReward, _countText, _portrait, _rarity);

void TournamentReward::set(GOHeroRarity rarity, const std::string& hero, int quantity) {
    _hero = hero;
    _quantity = quantity;
    // In groups of digits, as the prize tab and every other amount reads.
    _countText->setText(format("x{0}", GUIUtils::formatNumber(quantity)));
    _portrait->setSprite(GUIUtils::getBundledSprite(PortraitsFolder, hero));
    _rarity->setSprite(GUIUtils::getBundledSprite(RaritiesFolder, enumName(rarity)));
    GUIUtils::setRarityMaterial(_portrait, rarity, PortraitsFolder);
}

} // namespace tw
