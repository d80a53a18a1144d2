#pragma once

#include "base/OrderedMap.h"
#include "models/Shape.h"

namespace tw::models {

/// Every weapon by name. Each is held at the origin and points along +z, its edge down.
const StringMap<Shape>& weapons();

} // namespace tw::models
