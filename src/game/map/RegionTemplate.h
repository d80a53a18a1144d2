#pragma once

#include "base/Record.h"

namespace tw {

/// One region of the region catalogue.
struct RegionTemplate : Record {
    std::string complete_quest; // finishing it completes the region
};

} // namespace tw
