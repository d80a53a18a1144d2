#pragma once

#include "base/Weak.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <span>

namespace tw {

class Camera;

// Between the screen's pixels and the world, whatever the resolution that the camera renders at. No camera stands for
// the overlay, whose world units are those pixels.
Ray rayThroughScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera);
Vec2 screenPointOf(Vec3 worldPoint, const Ref<Camera>& camera);
/// The same for several points, in place, their depth dropped; the camera's matrices are worked out once for them.
void screenPointsOf(std::span<Vec3> worldPoints, const Ref<Camera>& camera);
/// Changes whenever `screenPointsOf` may place the same points elsewhere through `camera`, or the camera is another
/// than at the last call: a box placed through a camera is still right while this and the box's own pose are the same.
std::uint64_t screenPointsVersion(const Ref<Camera>& camera);

/// Where the ray meets the plane z = 0 of an object, in the object's own space. It needs no inverse, so it also serves
/// for an object whose z scale is 0.
std::optional<Vec2> pointOnPlane(const Ray& ray, const Mat4& objectToWorld);

} // namespace tw
