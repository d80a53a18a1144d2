/*
 * Cuts the triangles of meshes with a horizontal plane and collects the cuts as segments in x and
 * z. `distanceMap` then sows points along these segments into a grid, spreads the nearest ones to
 * all texels and turns the distances into colours. Meshes must be added before the map is made, as
 * it covers only the segments known by then.
 */
#include "engine/render/Waterline.h"

#include "base/Numbers.h"
#include "engine/render/Mesh.h"

namespace tw {

namespace {

constexpr float kBorder = 1.25f;
constexpr float kFineShare = 0.25f;
constexpr float kSeedsPerTexel = 3;

/// For each texel, the nearest point of the line found so far. Two sweeps hand the points on to all neighbours.
class NearestPoints {
public:
    // Each texel starts with a point eight area sizes beyond the low corner. That is farther than
    // any point inside the area, so the first real offer wins.
    NearestPoints(const Rect& area, int size)
        : _area(area),
          _size(size),
          _texel(area.size() / static_cast<float>(size)),
          _points(static_cast<std::size_t>(size) * size, area.min() - area.size() * 8) {}

    void addSegment(Vec2 from, Vec2 to) {
        // A segment of length 2 on texels of 0.5 gives 1 + 2 / 0.5 * 3 = 13 steps. The added 1
        // keeps the division below valid for a segment of no length.
        const int steps = 1 + saturateToInt(Vec2::distance(from, to) / std::min(_texel.x, _texel.y) * kSeedsPerTexel);
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = Vec2::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            const Vec2 cell = (point - _area.min()) / _texel;
            // A point on the far edge of the area would fall into cell `_size`; clamping puts it
            // into the last one.
            offer(clamp(saturateToInt(cell.x), 0, _size - 1), clamp(saturateToInt(cell.y), 0, _size - 1), point);
        }
    }

    // The first sweep carries points towards higher rows, the second towards lower ones. Each row
    // builds on the one just finished, so a point can cross the whole grid in one sweep.
    void spread() {
        for (int y = 0; y < _size; ++y) {
            sweepRow(y, std::max(y - 1, 0));
        }
        for (int y = _size - 1; y >= 0; --y) {
            sweepRow(y, std::min(y + 1, _size - 1));
        }
    }

    float distance(int x, int y) { return Vec2::distance(center(x, y), at(x, y)); }

private:
    Vec2& at(int x, int y) { return _points[y * _size + x]; }
    Vec2 center(int x, int y) const { return _area.min() + Vec2(x + 0.5f, y + 0.5f) * _texel; }

    void offer(int x, int y, Vec2 point) {
        const Vec2 here = center(x, y);
        // The comparison is strict, so a texel that is offered its own point, as happens at the
        // edges of the grid, stays unchanged.
        if ((point - here).lengthSquared() < (at(x, y) - here).lengthSquared()) {
            at(x, y) = point;
        }
    }

    void sweepRow(int y, int previousY) {
        for (int x = 0; x < _size; ++x) {
            offer(x, y, at(x, previousY));
            offer(x, y, at(std::max(x - 1, 0), y));
        }
        // Runs after the pass to the right, so points also travel left along the row; the last
        // column has no right neighbour and is skipped.
        for (int x = _size - 2; x >= 0; --x) {
            offer(x, y, at(x + 1, y));
        }
    }

    Rect _area;
    int _size;
    Vec2 _texel;
    std::vector<Vec2> _points;
};

} // namespace

void Waterline::add(const Mesh& mesh, const Mat4& objectToWorld) {
    const Bounds box = mesh.bounds().transformed(objectToWorld);
    // The box spares meshes wholly above or below the plane the work of transforming every vertex.
    if (box.min().y > _height || box.max().y < _height) {
        return;
    }
    std::vector<Vec3> points;
    for (const Vec3& position : mesh.data().positions) {
        points.push_back(objectToWorld.transformPoint(position));
    }
    const std::vector<std::uint32_t>& indices = mesh.data().indices;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Vec2 cuts[2];
        int cutCount = 0;
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Vec3 from = points.at(indices[first + edge]);
            const Vec3 to = points.at(indices[first + (edge + 1) % 3]);
            // A vertex exactly at the height counts as below. Going round a triangle, the side
            // changes either twice or not at all, so `cuts` cannot overflow. The ends of a
            // crossing edge also differ in y, so the interpolation does not divide by zero.
            if ((from.y > _height) != (to.y > _height)) {
                cuts[cutCount++] = Vec3::lerp(from, to, math::inverseLerp(from.y, to.y, _height)).xz();
            }
        }
        if (cutCount == 2) {
            _segments.emplace_back(cuts[0], cuts[1]);
        }
    }
}

Waterline::DistanceMap Waterline::distanceMap(float reach, int resolution) const {
    if (_segments.empty()) {
        // One white texel reads as beyond the reach everywhere.
        return {{0, 0, 1, 1}, Bitmap(1, 1, Color::white().toBytes())};
    }
    Vec2 low = _segments.front().first;
    Vec2 high = low;
    for (const auto& [from, to] : _segments) {
        low = Vec2::min(low, Vec2::min(from, to));
        high = Vec2::max(high, Vec2::max(from, to));
    }
    // With a reach of 4, an outline 100 wide and a resolution of 100, the margin in x is 4 * 1.25
    // + 1 = 6. It also gives the area some width when the line runs straight along an axis.
    const Vec2 margin = Vec2::one() * (reach * kBorder) + (high - low) / static_cast<float>(resolution);
    DistanceMap map{Rect::fromMinMax(low - margin, high + margin), Bitmap(resolution, resolution)};

    NearestPoints nearest(map.area, resolution);
    for (const auto& [from, to] : _segments) {
        nearest.addSegment(from, to);
    }
    nearest.spread();
    for (int y = 0; y < resolution; ++y) {
        for (int x = 0; x < resolution; ++x) {
            // With a reach of 8, a distance of 1 gives 0.125 in red and 0.125 / 0.25 = 0.5 in
            // green.
            const float share = nearest.distance(x, y) / reach;
            map.pixels.at(x, y) = Color(math::clamp01(share), math::clamp01(share / kFineShare), 0).toBytes();
        }
    }
    return map;
}

} // namespace tw
