#pragma once

#include "base/Ptr.h"

namespace tw {
class Material;
}

/// The materials of graphics that have none of their own.
namespace tw::UiMaterials {

/// For the atlas, whose alpha is premultiplied.
const Ptr<Material>& atlas();
/// For ordinary textures, whose alpha is straight.
const Ptr<Material>& straight();
/// For quads without a texture.
const Ptr<Material>& flat();
void reset();

} // namespace tw::UiMaterials
