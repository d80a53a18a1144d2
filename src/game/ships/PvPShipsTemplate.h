#pragma once

#include "base/Record.h"

namespace tw {

/// One group of the PvP ship catalogue.
struct PvPShipsTemplate : Record {
    int duration = 0; // seconds that the group sails
};

} // namespace tw
