#pragma once

#include "base/Record.h"

namespace tw {

/// The depth-of-field blur that a dialog wants behind it. Distances are fractions of the far clip distance.
struct BlurSettings : Record {
    float farStart = 0.002f;
    float farEnd = 0.003f;
    float farMaxCoC = 1;
    TW_RECORD(BlurSettings);
};

} // namespace tw
