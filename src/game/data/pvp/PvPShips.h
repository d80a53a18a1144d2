/*
 * Describes a group of ships, with those still active and those completed in separate maps.
 */
#pragma once

// Other players' ships that sail through the regions.

#include "base/Record.h"

namespace tw {

struct GOMissionHero;
struct RecompenseHelper;

struct PvPShip : Record {
    int user_id = 0;
    std::string message; // the owner's taunt
    List<Ptr<GOMissionHero>> team;
    std::string region_id;

    std::string shipId() const;

    TW_RECORD(PvPShip);
};

// Keeps no user, so shipId cannot be rebuilt from it.
struct PvPShipComplete : Record {
    std::string region_id;

    TW_RECORD(PvPShipComplete);
};

struct PvPShipsGroup : Record {
    StringMap<Ptr<PvPShip>> active;
    StringMap<Ptr<PvPShipComplete>> completed;
    std::string ident;
    int size = 0;
    // Null in a new group, as is battle_price; test both before use.
    Ptr<RecompenseHelper> battle_rewards;
    Ptr<RecompenseHelper> battle_price;
    std::int64_t start = 0;
    std::string started_at;

    TW_RECORD(PvPShipsGroup);
};

} // namespace tw
