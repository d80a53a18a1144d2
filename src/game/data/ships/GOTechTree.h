#pragma once

// A player's ship and the buffs of its cabins.

#include "base/Record.h"

namespace tw {

enum class TechTreeBuffStatus { locked, unlocked };
TW_ENUM(TechTreeBuffStatus);

struct GOTechTreeBuff : Record {
    int current_lvl = 0;
    int max_level = 0;
    TechTreeBuffStatus status = TechTreeBuffStatus::locked;

    TW_RECORD(GOTechTreeBuff);
};

struct GOBuffInWork : Record {
    int activate_time = 0; // when the work is done
    std::string name;

    TW_RECORD(GOBuffInWork);
};

struct GOTechTree : Record {
    std::string ship_name;
    std::string ident;
    StringMap<Ptr<GOTechTreeBuff>> buffs;
    Ptr<GOBuffInWork> unlocking_buff;
    Ptr<GOBuffInWork> updating_buff;

    TW_RECORD(GOTechTree);
};

} // namespace tw
