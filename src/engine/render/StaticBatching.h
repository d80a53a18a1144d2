#pragma once

namespace tw {

class SceneObject;

/// Merges the enabled opaque mesh renderers under `root` into one renderer for each material and layer, on new children
/// of `root`, and disables the originals. From then on the parts move only with `root`.
void combineStaticMeshes(SceneObject& root);

} // namespace tw
