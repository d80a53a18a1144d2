/*
 * Names the ship records' fields and builds a ship's id.
 */
#include "game/data/pvp/PvPShips.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(PvPShip, user_id, message, team, region_id);
TW_FIELDS(PvPShipComplete, region_id);
TW_FIELDS(PvPShipsGroup, active, completed, ident, size, battle_rewards, battle_price, start, started_at);

// Region "north" and user 42 give "pvp_ship_north_42"; both must be filled in first.
std::string PvPShip::shipId() const {
    return format("pvp_ship_{0}_{1}", region_id, user_id);
}

} // namespace tw
