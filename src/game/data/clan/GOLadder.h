#pragma once

#include "base/Record.h"

namespace tw {

struct DailyLadder : Record {
    std::string id; // of a user or a clan
    int power_delta = 0;

    TW_RECORD(DailyLadder);
};

/// The overall and daily rankings of players and clans, best first.
struct GOLadder : Record {
    List<std::string> user_ladder;
    List<std::string> clan_ladder;
    int my_daily_delta = 0;
    int my_clan_daily_delta = 0;
    List<Ptr<DailyLadder>> user_daily_ladder;
    List<Ptr<DailyLadder>> clan_daily_ladder;

    TW_RECORD(GOLadder);
};

} // namespace tw
