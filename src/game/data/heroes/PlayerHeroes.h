#pragma once

#include "base/Record.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

struct RecompenseHelper;

/// What disassembling a number of heroes would cost.
struct GODevouredPrepareInfo : Record {
    int count = 0;
    Ptr<RecompenseHelper> price;

    TW_RECORD(GODevouredPrepareInfo);
};

/// The player's heroes and battle team.
struct PlayerHeroes : Record {
    int total_hero_weight = 0;
    StringMap<Ptr<PlayerHero>> by_id;
    List<std::string> team; // in slot order; an id may name a hired hero
    StringMap<Ptr<GODevouredPrepareInfo>> devoured;

    /// Copies of the team's heroes, hired ones included. An id that names no hero is left out.
    List<Ptr<PlayerHero>> teamHeroes() const;

    TW_RECORD(PlayerHeroes);
};

} // namespace tw
