/*
 * Names the fields of the defending team, its results by kind of battle, and the PvP rating.
 */
#include "game/data/pvp/Defenders.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

TW_FIELDS(PlayerPvp, rating);
TW_FIELDS(Defenders::Stats::Rate, victory, battles);
TW_FIELDS(Defenders::Stats, tour, pvp_ships, clan_wars);
TW_FIELDS(Defenders, team, message, stats);

} // namespace tw
