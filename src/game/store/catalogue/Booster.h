#pragma once

#include "base/Record.h"

namespace tw {

enum class BoosterTypes { none, hero, gear, currency, avatar };

/// One chest of the booster catalogue.
struct Booster : Record {
    BoosterTypes type = BoosterTypes::none;
};

} // namespace tw
