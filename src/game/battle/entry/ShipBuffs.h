#pragma once

#include "base/OrderedMap.h"

namespace tw {

class ITechTreeModel;

/// What the player's ship adds to a battle: the value of each buff that is not locked, by its type.
StringMap<float> shipBuffs(ITechTreeModel& ship);

} // namespace tw
