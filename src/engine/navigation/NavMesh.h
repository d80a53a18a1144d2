#pragma once

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

namespace tw {

/// A level rectangle of sea round its object, less the obstacles that are active when it is first searched.
class NavMeshSurface : public Component {
    TW_CLASS(NavMeshSurface, Component);

    const NavMeshData& data();

    /// Along the world's x and z.
    Vec2 size{1000, 1000};
    float clearance = 5;
    float cellSize = 4;

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    std::unique_ptr<NavMeshData> _data;
};

/// Land that ships sail round: a circle, or a rectangle when `size` is set. It turns and scales with its object.
class NavMeshObstacle : public Component {
    TW_CLASS(NavMeshObstacle, Component);

    std::vector<Vec3> outline() const;

    float radius = 10;
    std::optional<Vec2> size;
};

/// Searches over all enabled surfaces. Heights are ignored: every answer lies at its surface's level.
namespace NavMesh {

/// The surface with the water nearest to the point; empty when none has any within that distance.
Ref<NavMeshSurface> surfaceNear(Vec3 point, float maxDistance);
std::optional<Vec3> samplePosition(Vec3 point, float maxDistance);

} // namespace NavMesh

} // namespace tw
