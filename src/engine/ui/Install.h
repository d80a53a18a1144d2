#pragma once

namespace tw {

/// Adds the interface toolkit to the engine: its components, assets, template shorthands and frame steps.
void installUi();

} // namespace tw
