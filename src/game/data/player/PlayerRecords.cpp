/*
 * Lists the stored fields of the small player records, from inventory and stash to temporary
 * items.
 */
#include "game/data/player/PlayerRecords.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(PlayerInventory, by_type);
TW_FIELDS(PlayerStash, by_name);
TW_FIELDS(Rating, player);
TW_FIELDS(RegionState, id);
TW_FIELDS(RegionStates, opened);
TW_FIELDS(Available, available);
TW_FIELDS(DailyReward, started_at, active, duration);
TW_FIELDS(DirectMessage, title, message, status, created_at, rewards);
// These names serve as keys of `client_extra`, so they must stay equal to the keys in the data.
TW_ENUM_VALUES(ServiceOptions::ClientExtras, store_sort_descending, store_show_offer);
TW_FIELDS(ServiceOptions, reboot_at, stat_data, client_extra);
TW_FIELDS(GOTemporaryItem, t);
TW_FIELDS(GOTemporary, by_type);

} // namespace tw
