#pragma once

#include "base/Record.h"

namespace tw {

class Mesh;

/// The built-in meshes. All are centred and one unit across; the quad faces -z, the plane and the disc face up.
enum class Primitive { None, Quad, Plane, Disc, Cube, Sphere };
TW_ENUM(Primitive);

/// Shared by everybody, so not to be edited. Empty for `None`.
const Ptr<Mesh>& primitiveMesh(Primitive primitive);

} // namespace tw
