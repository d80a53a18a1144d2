#pragma once

namespace tw {

/// Adds drawing to the frame, and the render components and asset loaders to the engine.
void installRender();

} // namespace tw
