#pragma once

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;
struct Requirement;

/// A site on a region's map, which pays whoever holds it. Times are in seconds. Its unlock conditions are read from
/// `requirements` itself, so it needs no interface of things with requirements.
struct PvPBuildingTemplate : Record {
    Ptr<RecompenseHelper> battle_price;
    Ptr<RecompenseHelper> change_troops_price;
    Ptr<RecompenseHelper> enhancement_price;
    List<Ptr<Requirement>> requirements;
    Ptr<RecompenseHelper> rewards; // of one period
    int rewards_duration = 0;
    int skip_time = 0; // what a won battle takes off the period
    std::string battle_arena;
    std::string inheritor; // the earlier site whose place this one takes once the player knows it
    std::string region;

    TW_RECORD(PvPBuildingTemplate);
};

} // namespace tw
