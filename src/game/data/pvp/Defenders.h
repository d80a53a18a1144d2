#pragma once

#include "base/Record.h"

namespace tw {

struct PlayerHero;

struct PlayerPvp : Record {
    int rating = 0;

    TW_RECORD(PlayerPvp);
};

/// The team that defends the player in PvP, and how it has fared.
struct Defenders : Record {
    struct Stats : Record {
        struct Rate : Record {
            int victory = 0;
            int battles = 0;

            TW_RECORD(Rate);
        };

        Ptr<Rate> tour = make<Rate>();
        Ptr<Rate> pvp_ships = make<Rate>();
        Ptr<Rate> clan_wars = make<Rate>();

        TW_RECORD(Stats);
    };

    List<Ptr<PlayerHero>> team;
    std::string message; // its taunt
    Ptr<Stats> stats = make<Stats>();

    TW_RECORD(Defenders);
};

} // namespace tw
