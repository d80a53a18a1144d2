#pragma once

// What the things on the map are, and in which state. These records are built afresh for every request.

#include "base/Record.h"

namespace tw {

struct MapObject : Record {
    std::string id; // also the name of its scene object
    std::string parentId;
};

/// The point of the weekly confrontation on the global map.
struct MapObjectWeekly : MapObject {
    enum class State { Locked, Active, PreliminaryEnded, Finished };

    std::string currentDay; // the localized short name of the weekday
    State state = State::Locked;
};

} // namespace tw
