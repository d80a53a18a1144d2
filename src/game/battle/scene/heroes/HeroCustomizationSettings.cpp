/*
 * Loads the table of hero paints from the assets and finds a paint by its exact name.
 */
#include "game/battle/scene/heroes/HeroCustomizationSettings.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"

namespace tw {

TW_STRUCT_FIELDS(HeroColor, name, color, metal);
TW_FIELDS(HeroCustomizationSettings, heroColors);

Ptr<HeroCustomizationSettings> HeroCustomizationSettings::load() {
    return Assets::load<HeroCustomizationSettings>("Settings/HeroCustomizationSettings");
}

// Returns a copy, so a caller may fill in shader parameters without changing the shared table.
std::optional<HeroColor> HeroCustomizationSettings::find(std::string_view name) const {
    const int index = heroColors.findIndex([&](const HeroColor& paint) { return paint.name == name; });
    return index < 0 ? std::nullopt : std::optional(heroColors[index]);
}

} // namespace tw
