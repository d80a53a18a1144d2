/*
 * Turns the scene's sea and land into searchable meshes and answers point queries over them.
 * Surfaces list themselves while enabled; a query walks that list and asks each for its data,
 * which is built at the first request and then kept. Obstacles are read only at that moment, so
 * later changes to them, or to the surface's own fields, have no effect on it.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/scene/Transform.h"

namespace tw {
namespace {

// Sides of the polygon that stands for a circle, one every 15 degrees.
constexpr int kCircleCorners = 24;

List<Ref<NavMeshSurface>>& surfaces() {
    static List<Ref<NavMeshSurface>> enabled;
    return enabled;
}

} // namespace

TW_FIELDS(NavMeshSurface, size, clearance, cellSize);
TW_FIELDS(NavMeshObstacle, radius, size);

const NavMeshData& NavMeshSurface::data() {
    // If building throws, _data stays empty and the next call tries again.
    if (!_data) {
        NavMeshLayout layout{transform()->position(), size, clearance, cellSize};
        for (const Ref<NavMeshObstacle>& obstacle : SceneObject::findAllOfType<NavMeshObstacle>()) {
            layout.obstacles.push_back(obstacle->outline());
        }
        _data = std::make_unique<NavMeshData>(layout);
    }
    return *_data;
}

void NavMeshSurface::whenEnabled() {
    surfaces().push_back(this);
}

void NavMeshSurface::whenDisabled() {
    surfaces().remove(this);
}

std::vector<Vec3> NavMeshObstacle::outline() const {
    List<Vec2> corners;
    if (size) {
        const Vec2 half = *size / 2;
        // Goes round the rectangle corner by corner; y stands for z until the corners are
        // transformed.
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else {
        for (int i = 0; i < kCircleCorners; ++i) {
            const float angle = 2 * math::kPi * static_cast<float>(i) / kCircleCorners;
            corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return corners.map([this](Vec2 corner) { return transform()->transformPoint({corner.x, 0, corner.y}); });
}

Ref<NavMeshSurface> NavMesh::surfaceNear(Vec3 point, float maxDistance) {
    Ref<NavMeshSurface> nearest;
    for (const Ref<NavMeshSurface>& surface : surfaces()) {
        if (const std::optional<Vec3> water = surface->data().nearestPoint(point, maxDistance)) {
            nearest = surface;
            // Narrowing the radius means a later surface is taken only if its water is no farther
            // away.
            maxDistance = Vec2::distance(point.xz(), water->xz());
        }
    }
    return nearest;
}

std::optional<Vec3> NavMesh::samplePosition(Vec3 point, float maxDistance) {
    const Ref<NavMeshSurface> surface = surfaceNear(point, maxDistance);
    return surface ? surface->data().nearestPoint(point, maxDistance) : std::nullopt;
}

} // namespace tw
