#pragma once

namespace tw {

/// Adds cutscenes and their items to the engine's components.
void installTimeline();

} // namespace tw
