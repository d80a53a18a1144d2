#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

/// In interface units: 224x308, 256x352, 320x440, 288x396 and 176x242.
enum class HeroPortraitSize { Small, Medium, Large, Size_1, Size_2 };
TW_ENUM(HeroPortraitSize);

/// The layout of a hero card of one size.
struct MainCardSettings {
    HeroPortraitSize size = HeroPortraitSize::Small;
    Vec2 cardSize{};
    Vec2 lvl{};
    int lvlTextSize = 0;
    Vec2 lvlTextAnchorLeftBottom{};
    Vec2 lvlTextAnchorRightTop{};
    float panelOffset = 0;
    Vec2 gear{};
    Vec2 footer{};
    Vec2 gearBox{};
    int textSize = 0;
    int gearRibbonWeight = 0;
    Vec2 factionBuffScale{1, 1};
    Vec3 enhancementScale{1, 1, 1};
    Vec2 enhancementPosition{};
};
TW_STRUCT(MainCardSettings);

struct BagFactionSetting {
    GOHeroFaction faction = GOHeroFaction::undefined;
    std::string bagName;
};
TW_STRUCT(BagFactionSetting);

/// The packaged "Settings/HeroPortraitSettings".
struct HeroPortraitSettings : Record {
    static Ptr<HeroPortraitSettings> load();

    /// Throws for a size without an entry.
    const MainCardSettings& card(HeroPortraitSize size) const;

    List<MainCardSettings> cards;
    List<BagFactionSetting> bagSettings;

    TW_RECORD(HeroPortraitSettings);
};

} // namespace tw
