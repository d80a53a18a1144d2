/*
 * Names the fields of the overall and daily rankings of players and clans.
 */
#include "game/data/clan/GOLadder.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(DailyLadder, id, power_delta);
TW_FIELDS(GOLadder, user_ladder, clan_ladder, my_daily_delta, my_clan_daily_delta, user_daily_ladder,
          clan_daily_ladder);

} // namespace tw
