#pragma once

#include "base/Record.h"

namespace tw {

/// The kinds of gear items, as bits.
enum class GOInventoryType { gear_item = 1, gear_gem = 2, gear_skillbook = 4, gear_paint = 8 };
TW_ENUM(GOInventoryType);

/// One item in a hero's slot. An empty slot has no item id.
struct GearData : Record {
    std::string item_id;
    int tier = 0;
    int equipped = 0;

    TW_RECORD(GearData);
};

/// A hero's four equipment lists, as the hero factory takes them.
struct GearInfo : Record {
    List<Ptr<GearData>> gearData;
    List<Ptr<GearData>> gemsData;
    List<Ptr<GearData>> skillBooksData;
    List<Ptr<GearData>> paintData;
};

} // namespace tw
