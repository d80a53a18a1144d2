#pragma once

#include "engine/math/Vec.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

enum class NavMeshPathStatus { Complete, Partial, Invalid };

/// A way across the mesh, from its start through the points where it bends. A partial path ends as near to its
/// goal as the water reaches.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;
};

/// A level stretch of water and the land in it, in world units.
struct NavMeshLayout {
    Vec3 center;
    Vec2 size;
    /// How far paths keep from land and from the edge.
    float clearance = 0;
    float cellSize = 1;
    /// The outline of each piece of land.
    std::vector<std::vector<Vec3>> obstacles;
};

/// The polygons of one navigable area and the searches over them.
class NavMeshData {
public:
    /// Throws when the layout leaves no water or is too fine for its size.
    explicit NavMeshData(const NavMeshLayout& layout);
    ~NavMeshData();

    std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance) const;
    /// Both ends are first moved to the nearest water, at most `snapDistance` away.
    NavMeshPath findPath(Vec3 from, Vec3 to, float snapDistance) const;
    /// Where a short move ends when it slides along the shore in place of crossing it.
    Vec3 slide(Vec3 from, Vec3 to) const;

private:
    struct Search;

    std::unique_ptr<Search> _search;
};

} // namespace tw
