/*
 * Lists the value names of GOInventoryType and GearData's field names.
 */
#include "game/data/heroes/GearData.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(GOInventoryType, gear_item, gear_gem, gear_skillbook, gear_paint);
TW_FIELDS(GearData, item_id, tier, equipped);

} // namespace tw
