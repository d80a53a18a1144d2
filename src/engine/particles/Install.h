#pragma once

namespace tw {

/// Adds particle systems and trails to the engine's components.
void installParticles();

} // namespace tw
