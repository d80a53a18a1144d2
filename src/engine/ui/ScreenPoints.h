#pragma once

#include "base/Weak.h"
#include "engine/math/Geometry.h"

namespace tw {

class Camera;

// Between the screen's pixels and the world, whatever the resolution that the camera renders at. No camera stands for
// the overlay, whose world units are those pixels.
Ray rayThroughScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera);
Vec2 screenPointOf(Vec3 worldPoint, const Ref<Camera>& camera);

} // namespace tw
