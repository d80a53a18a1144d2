/*
 * Lists the enum values and record fields of the treasure hunt. The hero and reward headers are
 * included because the hunt's header only forward-declares the GOMissionHero and RecompenseHelper
 * its pointers refer to.
 */
#include "game/data/events/GOTreasureHunt.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(GOTreasureHuntTypes, treasure_hunt, treasure_hunt_premium);
TW_ENUM_VALUES(THStatus, none, active, complete, sleep);
TW_FIELDS(GOTreasureHuntEvent, ident, status);
TW_FIELDS(GOTreasureHuntActiveEventInfo, type, started_at, expired_at, event_id);
TW_FIELDS(GOTreasureHuntLogItem, ident, user_id, team);
TW_FIELDS(GOTreasureHuntRewards, ident, rewards);
TW_FIELDS(GOTreasureHunt, available, active, event_active, log, rewards);

} // namespace tw
