#pragma once

#include "base/Record.h"

namespace tw {

/// One region of the region catalogue.
struct RegionTemplate : Record {
    std::string id;
    std::string name;
    List<StringMap<std::string>> open_actions;
    std::string pvp_building1;
    std::string pvp_building2;
    std::string complete_quest; // finishing it completes the region
    std::string root_mission;

    /// The mission that opening the region starts, whose episodes are its encounters; empty for none.
    std::string opensMission() const;

    TW_RECORD(RegionTemplate);
};

} // namespace tw
