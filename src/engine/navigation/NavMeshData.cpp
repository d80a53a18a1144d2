/*
 * Builds a navigation mesh for a flat sea with Recast and searches it with Detour. Construction
 * lays a grid of open water, cuts out the land, widens it by the clearance, turns what is left
 * into polygons and loads them; a failure throws. Queries first snap their starting point to a
 * polygon through locate(), since Detour works from polygon references, and answers are put back
 * at the surface's level. The query object has scratch memory that searches write to, so one
 * NavMeshData must not be searched from two threads at once.
 */
#include "engine/navigation/NavMeshData.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <stdexcept>
#include <string>

namespace tw {
namespace {

constexpr int kMaxCellsAcross = 2048;
// Also sizes the arrays on the stack; a longer corridor is cut off and reported as partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxSearchNodes = 4096;
// Longer shore edges are split: with cells of 4, those beyond 192 units.
constexpr int kMaxEdgeCells = 48;
constexpr float kMaxShoreErrorCells = 1.3f;
constexpr unsigned short kOpenWater = 1;
// The sea is flat, so the vertical sizes only have to be consistent with each other.
constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 3;

using Point = std::array<float, 3>;

// Pairs each Recast object with its own free function, so a throw from require() still releases
// it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Point toPoint(Vec3 v) {
    return {v.x, v.y, v.z};
}

void require(bool succeeded, const char* problem) {
    if (!succeeded) {
        throw std::runtime_error(std::string("Cannot build the navigation mesh: ") + problem);
    }
}

Owned<rcCompactHeightfield> openWater(rcContext& context, const NavMeshLayout& layout) {
    require(layout.cellSize > 0 && layout.size.x > 0 && layout.size.y > 0, "its sizes must be positive");
    // Sides of 1000 with cells of 4 make 250 across, well within the limit; the number of cells
    // grows with the square.
    require(std::max(layout.size.x, layout.size.y) / layout.cellSize <= kMaxCellsAcross, "its cells are too small");
    // The grid starts one cell below the sea, so spans from 0 to 1 have their tops at the layout's
    // level.
    const Vec3 half(layout.size.x / 2, kCellHeight, layout.size.y / 2);
    const Point low = toPoint(layout.center - half);
    const Point high = toPoint(layout.center + half);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(low.data(), high.data(), layout.cellSize, &width, &depth);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, width, depth, low.data(), high.data(), layout.cellSize, kCellHeight),
            "no memory");
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0), "no memory");
        }
    }
    Owned<rcCompactHeightfield> water(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *field, *water), "no memory");
    return water;
}

void cutOutLand(rcContext& context, const NavMeshLayout& layout, rcCompactHeightfield& water) {
    for (const std::vector<Vec3>& outline : layout.obstacles) {
        std::vector<float> corners;
        for (const Vec3 corner : outline) {
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
        }
        // The range covers the whole height of the grid, so the obstacle's own height does not
        // matter.
        rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(outline.size()), water.bmin[1], water.bmax[1],
                             RC_NULL_AREA, water);
    }
    // Rounds up to whole cells: 5 / 4 gives 2, so 8 units. Erosion must follow the marking, since
    // it works inwards from land and outer edge alike.
    const auto clearanceCells = static_cast<int>(std::ceil(layout.clearance / layout.cellSize));
    require(rcErodeWalkableArea(&context, clearanceCells, water), "no memory");
}

Owned<rcPolyMesh> buildPolygons(const NavMeshLayout& layout) {
    // false turns off logging and timers; failures show in the return values.
    rcContext context(false);
    const Owned<rcCompactHeightfield> water = openWater(context, layout);
    cutOutLand(context, layout, *water);
    // Monotone regions never enclose an island, so their outlines have no holes to go wrong.
    require(rcBuildRegionsMonotone(&context, *water, 0, 0, 0), "too many regions");
    const Owned<rcContourSet> shores(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *water, kMaxShoreErrorCells, kMaxEdgeCells, *shores), "bad outlines");
    require(shores->nconts > 0, "no open water is left");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *shores, DT_VERTS_PER_POLYGON, *polygons), "too many polygons");
    // Recast leaves the flags to its user, and Detour's default filter skips a polygon with none
    // set.
    std::fill_n(polygons->flags, polygons->npolys, kOpenWater);
    return polygons;
}

void load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&parameters, &data, &size), "no open water is left");
    // With DT_TILE_FREE_DATA the mesh owns the buffer once init() succeeds; after a failure it is
    // still ours to free.
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        require(false, "too many polygons");
    }
}

} // namespace

// The query points to the mesh, so both live together at a fixed address, and the query, declared
// later, is destroyed first.
struct NavMeshData::Search {
    struct Place {
        dtPolyRef polygon = 0;
        Point point{};
    };

    std::optional<Place> locate(Vec3 point, float maxDistance) const {
        const Point center{point.x, level, point.z};
        // The box is square, so its corners reach farther than asked: for 10, about 14.1. The
        // distance test below rules those out.
        const Point extents{maxDistance, kCellHeight, maxDistance};
        Place place;
        query.findNearestPoly(center.data(), extents.data(), &filter, &place.polygon, place.point.data());
        if (place.polygon == 0 || Vec2::distance(point.xz(), toWorld(place.point.data()).xz()) > maxDistance) {
            return std::nullopt;
        }
        return place;
    }

    bool inSight(Vec3 from, Vec3 to) const {
        const std::optional<Place> start = locate(from, cellSize);
        // `t` is the share of the way covered before a wall; Detour sets it far above 1 when none
        // is hit.
        dtRaycastHit hit{};
        return start &&
               dtStatusSucceed(
                   query.raycast(start->polygon, start->point.data(), toPoint(to).data(), &filter, 0, &hit)) &&
               hit.t >= 1;
    }

    /// The search picks polygons by their edges' midpoints, which on open water leaves bends round nothing.
    void dropNeedlessCorners(std::vector<Vec3>& corners) const {
        for (size_t i = 0; i + 2 < corners.size();) {
            // After a removal `i` stays: in A B C D, if A sees C, B goes and A is tested against
            // D. The first and last corners are never removed.
            if (inSight(corners[i], corners[i + 2])) {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    Vec3 toWorld(const float* point) const { return {point[0], level, point[2]}; }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    float level = 0;
    float cellSize = 0;
};

NavMeshData::NavMeshData(const NavMeshLayout& layout) : _search(std::make_unique<Search>()) {
    _search->level = layout.center.y;
    _search->cellSize = layout.cellSize;
    load(_search->mesh, *buildPolygons(layout));
    require(dtStatusSucceed(_search->query.init(&_search->mesh, kMaxSearchNodes)), "no memory");
}

// Defined here, where Search is complete, as unique_ptr needs to delete it.
NavMeshData::~NavMeshData() = default;

std::optional<Vec3> NavMeshData::nearestPoint(Vec3 point, float maxDistance) const {
    const std::optional<Search::Place> place = _search->locate(point, maxDistance);
    return place ? std::optional(_search->toWorld(place->point.data())) : std::nullopt;
}

NavMeshPath NavMeshData::findPath(Vec3 from, Vec3 to, float snapDistance) const {
    const std::optional<Search::Place> start = _search->locate(from, snapDistance);
    const std::optional<Search::Place> goal = _search->locate(to, snapDistance);
    if (!start || !goal) {
        return {};
    }
    std::array<dtPolyRef, kMaxPathPolygons> corridor{};
    int length = 0;
    // When the goal cannot be reached, the corridor ends at the polygon nearest to it that the
    // search found.
    _search->query.findPath(start->polygon, goal->polygon, start->point.data(), goal->point.data(), &_search->filter,
                            corridor.data(), &length, kMaxPathPolygons);
    if (length == 0) {
        return {};
    }
    std::array<float, 3 * kMaxPathPolygons> corners{};
    int count = 0;
    // Pulls a string through the corridor, which leaves corners only where it bends; a partial
    // corridor ends at its last polygon's closest point to the goal.
    _search->query.findStraightPath(start->point.data(), goal->point.data(), corridor.data(), length, corners.data(),
                                    nullptr, nullptr, &count, kMaxPathPolygons);
    NavMeshPath path;
    path.status = corridor[length - 1] == goal->polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    for (int i = 0; i < count; ++i) {
        path.corners.push_back(_search->toWorld(&corners[3 * i]));
    }
    _search->dropNeedlessCorners(path.corners);
    return path;
}

// Moves towards `to` across joined polygons and ends at the closest point it can reach, so a step
// against a shore glides along it. A start more than one cell from the water is returned
// unchanged.
Vec3 NavMeshData::slide(Vec3 from, Vec3 to) const {
    const std::optional<Search::Place> start = _search->locate(from, _search->cellSize);
    if (!start) {
        return from;
    }
    std::array<dtPolyRef, 16> visited{};
    int count = 0;
    // If the move fails, this still holds the start, so the agent stays where it was.
    Point end = start->point;
    _search->query.moveAlongSurface(start->polygon, start->point.data(), toPoint(to).data(), &_search->filter,
                                    end.data(), visited.data(), &count, visited.size());
    return _search->toWorld(end.data());
}

} // namespace tw
