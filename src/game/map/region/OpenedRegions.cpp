/*
 * Lists the player's opened regions in text order, in which "region_10" comes before "region_2".
 */
#include "game/map/region/OpenedRegions.h"

#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"

namespace tw {

List<std::string> openedRegions(const GOPlayer& player) {
    // A player without a `regions` record gives an empty list.
    List<std::string> ids = player.regions ? player.regions->opened.keys() : List<std::string>();
    ids.removeIf([](const std::string& id) { return id == "opened" || id == "region_0"; });
    ids.sort();
    return ids;
}

} // namespace tw
