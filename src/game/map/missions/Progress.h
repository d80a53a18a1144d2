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

} // namespace tw
