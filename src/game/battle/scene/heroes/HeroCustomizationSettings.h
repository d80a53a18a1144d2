#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "game/data/heroes/GOHeroCustomization.h"

namespace tw {

/// One paint, named by its item id. Without a name it is no paint.
struct HeroColor {
    std::string name;
    Color color = Color::white();
    bool metal = false;
    ColorShaderParams colorShaderParams;
};
TW_STRUCT(HeroColor);

/// The catalogue of paints.
class HeroCustomizationSettings : public Asset {
    TW_CLASS(HeroCustomizationSettings, Object);

    /// Loaded on first use and shared after, as every asset is.
    static Ptr<HeroCustomizationSettings> load();
    std::optional<HeroColor> find(std::string_view name) const;

    List<HeroColor> heroColors;
};

} // namespace tw
