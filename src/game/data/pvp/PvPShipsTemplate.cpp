/*
 * Names the catalogue fields of a ship group, with its bounds, price, rewards and requirements.
 */
#include "game/data/pvp/PvPShipsTemplate.h"

#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(PvPShipsTemplate, ident, enable, low_bound, high_bound, duration, battle_price, battle_rewards, ship_type,
          requirements);

} // namespace tw
