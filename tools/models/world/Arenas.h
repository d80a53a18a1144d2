#pragma once

#include "base/OrderedMap.h"
#include "models/world/Scenery.h"

namespace tw::models {

/// The battlegrounds by name. The floor is at height 0 and clear for 8 units round the origin; the sea lies at -1.
/// The best of each backdrop is towards +z.
StringMap<Scenery> arenas();

} // namespace tw::models
