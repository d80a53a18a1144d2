/*
 * Asks each enabled collider on the mask's layers for its hit, drops those beyond the maximum
 * distance and sorts the rest. The single-hit and line queries take the front of that full list,
 * so they cost as much as asking for everything.
 */
#include "engine/render/physics/Physics.h"

#include "engine/render/physics/Collider.h"

namespace tw::Physics {

List<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    // Distances are measured along a direction of length 1, whatever length the caller gives. A
    // line from 0 to 5 on one axis passes a direction of length 5, yet a hit halfway is reported
    // at 2.5.
    const Ray unit{ray.origin, ray.direction.normalized()};
    List<RaycastHit> hits;
    for (Collider* collider : Collider::allEnabled()) {
        if (!Layers::contains(layerMask, collider->object()->layer())) {
            continue;
        }
        if (const std::optional<float> distance = collider->raycast(unit); distance && *distance <= maxDistance) {
            hits.push_back({collider, unit.pointAt(*distance), *distance});
        }
    }
    hits.sortBy([](const RaycastHit& hit) { return hit.distance; });
    return hits;
}

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask) {
    const List<RaycastHit> hits = raycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, int layerMask) {
    return raycast({from, to - from}, Vec3::distance(from, to), layerMask);
}

} // namespace tw::Physics
