#pragma once

#include "base/List.h"
#include "base/Record.h"

#include <string>

namespace tw {

struct RecompenseHelper;
struct Requirement;

/// One group of the PvP ship catalogue.
struct PvPShipsTemplate : Record {
    std::string ident; // also the id of a battle against one of its ships
    int enable = 0;
    float low_bound = 0;
    float high_bound = 0;
    int duration = 0; // seconds that the group sails
    Ptr<RecompenseHelper> battle_price;
    Ptr<RecompenseHelper> battle_rewards;
    std::string ship_type; // the template under "Ships/"
    List<Ptr<Requirement>> requirements;

    TW_RECORD(PvPShipsTemplate);
};

} // namespace tw
