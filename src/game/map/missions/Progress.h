#pragma once

#include "base/Record.h"

namespace tw {

/// How far the player has come in a mission.
struct Progress : Record {
    int current = 0;
    int max = 0;
};

/// With the value before the last battle, for animating the change.
struct ProgressRelative : Progress {
    int previous = 0;
};

// A progress with the time until it is full has no source in the game's data, so there is no record for it.

} // namespace tw
