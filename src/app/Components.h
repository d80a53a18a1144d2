#pragma once

namespace tw {

/// Makes the game's component classes, asset loaders and template shorthands known to a running engine.
void installGameComponents();

} // namespace tw
