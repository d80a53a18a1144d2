#pragma once

#include "game/data/heroes/GearData.h"
#include "game/data/heroes/gear/GearWrapper.h"

namespace tw {

/// What the gear window is showing.
enum class GearMode { inventory, item, craft, recipe };

/// One inventory tab of the gear window.
struct GearTabSettings {
    enum class Tabs { GearItem, GemsAndSkills };

    Tabs tab = Tabs::GearItem;
    GOInventoryType gearType = GOInventoryType::gear_item; // the mask of what it lists
    GearMode gearMode = GearMode::inventory;
    int slot = GearWrapper::NoSlot;
};
TW_ENUM(GearTabSettings::Tabs);

} // namespace tw
