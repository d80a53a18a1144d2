/*
 * Loads the hero card layouts from a packaged asset and looks one up by card size.
 */
#include "game/heroes/roster/cards/HeroPortraitSettings.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"

namespace tw {

TW_ENUM_VALUES(HeroPortraitSize, Small, Medium, Large, Size_1, Size_2);
TW_STRUCT_FIELDS(MainCardSettings, size, cardSize, lvl, lvlTextSize, lvlTextAnchorLeftBottom, lvlTextAnchorRightTop,
                 panelOffset, gear, footer, gearBox, textSize, gearRibbonWeight, factionBuffScale, enhancementScale,
                 enhancementPosition);
TW_STRUCT_FIELDS(BagFactionSetting, faction, bagName);
TW_FIELDS(HeroPortraitSettings, cards, bagSettings);

Ptr<HeroPortraitSettings> HeroPortraitSettings::load() {
    return Assets::load<HeroPortraitSettings>("Settings/HeroPortraitSettings");
}

// Entries are matched by their size field, so their order in the asset does not matter. The result
// refers into cards, and holds only while these settings live and the list is unchanged.
const MainCardSettings& HeroPortraitSettings::card(HeroPortraitSize size) const {
    const int index = cards.findIndex([size](const MainCardSettings& entry) { return entry.size == size; });
    if (index < 0) {
        throw Error(format("The hero card has no layout for the size {0}", enumName(size)));
    }
    return cards[index];
}

} // namespace tw
