/*
 * Lists the enum values and record fields of a player's ship for the field macros.
 */
#include "game/data/ships/GOTechTree.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(TechTreeBuffStatus, locked, unlocked);
TW_FIELDS(GOTechTreeBuff, current_lvl, max_level, status);
TW_FIELDS(GOBuffInWork, activate_time, name);
TW_FIELDS(GOTechTree, ship_name, ident, buffs, unlocking_buff, updating_buff);

} // namespace tw
