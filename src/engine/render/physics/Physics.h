#pragma once

#include "base/List.h"
#include "base/Weak.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

namespace tw {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Ray casts against the enabled colliders on the layers of a mask.
namespace Physics {

constexpr int kDefaultLayers = ~(1 << Layers::kIgnoreRaycast);

/// Nearest first, one hit for each collider.
List<RaycastHit> raycastAll(const Ray& ray, float maxDistance = math::kInfinity, int layerMask = kDefaultLayers);
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = math::kInfinity, int layerMask = kDefaultLayers);
std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, int layerMask = kDefaultLayers);

} // namespace Physics

} // namespace tw
