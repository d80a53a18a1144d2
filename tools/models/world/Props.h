#pragma once

#include "base/OrderedMap.h"
#include "models/world/Scenery.h"

/// Plants, buildings and clutter, at the crew's scale, standing on the origin and facing -z.
namespace tw::models {

Scenery tree(const Climate& climate, int seed);
Scenery bush(const Climate& climate, int seed);
Scenery rock(Paint paint, int seed);
/// A pole of the given height with a pennant streaming towards -z.
Scenery flag(Paint paint, float height);
Scenery barrel();
Scenery crate();
Scenery cannon();
Scenery lantern(Paint light);
Scenery campfire();
Scenery tent(Paint canvas);
Scenery hut();
Scenery house();
Scenery tower();
Scenery wall(float length);
Scenery lighthouse();
Scenery dock();
Scenery wreck();
Scenery well();

/// Everything that is also a model of its own, by name.
StringMap<ModelFile> props();

} // namespace tw::models
