/*
 * Builds a graphic's quads and cuts them to convex areas. The rectangle given to begin is what
 * later add calls measure each vertex's place against. Cutting works on the quads already in the
 * list and replaces them with the pieces, so keepInside has to follow the add calls it is meant to
 * affect.
 */
#include "engine/ui/draw/UiMesh.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace tw {
namespace {

UiVertex between(const UiVertex& a, const UiVertex& b, float t) {
    return {Vec3::lerp(a.position, b.position, t), Vec2::lerp(a.uv, b.uv, t), Vec2::lerp(a.place, b.place, t)};
}

// Walks the edges, keeping the corners in front of the line and adding a point where an edge
// crosses it. With distances 3 and -1 the crossing lies at 3 / (3 + 1) = 0.75 of the edge. The
// division cannot be by zero, because it runs only when exactly one distance is above 0.
std::vector<UiVertex> clipPolygon(const std::vector<UiVertex>& polygon, const HalfPlane& plane) {
    std::vector<UiVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = plane.distanceTo(from.position.xy());
        const float toDistance = plane.distanceTo(to.position.xy());
        if (fromDistance > 0) {
            kept.push_back(from);
        }
        if ((fromDistance > 0) != (toDistance > 0)) {
            kept.push_back(between(from, to, fromDistance / (fromDistance - toDistance)));
        }
    }
    return kept;
}

} // namespace

void clipQuad(const UiQuad& quad, std::span<const HalfPlane> planes, std::vector<UiQuad>& result) {
    bool isCut = false;
    for (const HalfPlane& plane : planes) {
        int inside = 0;
        for (const UiVertex& corner : quad.corners) {
            inside += plane.distanceTo(corner.position.xy()) > 0 ? 1 : 0;
        }
        // A quad is convex, so one plane with no corner inside hides all of it, whatever the other
        // planes say.
        if (inside == 0) {
            return;
        }
        isCut = isCut || inside < 4;
    }
    if (!isCut) {
        result.push_back(quad);
        return;
    }
    std::vector<UiVertex> polygon(quad.corners.begin(), quad.corners.end());
    for (const HalfPlane& plane : planes) {
        polygon = clipPolygon(polygon, plane);
    }
    // Fans the polygon out from corner 0, two triangles to a quad. Five corners give 0,1,2,3 and
    // then 0,3,4,4, where the clamp repeats the last corner to make a triangle. Fewer than three
    // corners give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const UiVertex& last = polygon[std::min(i + 2, polygon.size() - 1)];
        result.push_back({{polygon[0], polygon[i], polygon[i + 1], last}, quad.color, quad.texture});
    }
}

// Rounds the region's edges to whole texels and stops at the first that differs. A region that
// covers no texel gives no value, and the texture must be set.
std::optional<Color32> TextureRegion::uniformTexel() const {
    const Bitmap& bitmap = texture->bitmap();
    const Vec2 size(float(bitmap.width()), float(bitmap.height()));
    const Vec2 low = uv.min() * size;
    const Vec2 high = uv.max() * size;
    std::optional<Color32> seen;
    for (long y = std::lround(low.y); y < std::lround(high.y); ++y) {
        for (long x = std::lround(low.x); x < std::lround(high.x); ++x) {
            const Color32 texel = bitmap.at(int(x), int(y));
            if (seen && texel != *seen) {
                return std::nullopt;
            }
            seen = texel;
        }
    }
    return seen;
}

UiMesh::UiMesh() = default;
UiMesh::~UiMesh() = default;

void UiMesh::begin(const Rect& rect) {
    _rect = rect;
    _quads.clear();
    _textures.clear();
}

void UiMesh::add(const Rect& area, const TextureRegion& region, Color color) {
    if (area.empty() || color.a <= 0) {
        return;
    }
    // Quads hold bare texture pointers; this list owns a reference to each texture, which keeps
    // those pointers valid until begin clears both.
    if (std::find(_textures.begin(), _textures.end(), region.texture) == _textures.end()) {
        _textures.push_back(region.texture);
    }
    const auto corner = [&](Vec2 at) {
        const Vec2 position = area.pointAt(at);
        // Without a rectangle to divide by, place runs from 0 to 1 across this area instead.
        const Vec2 place = _rect.empty() ? at : (position - _rect.min()) / _rect.size();
        return UiVertex{Vec3(position), region.uv.pointAt(at), place};
    };
    _quads.push_back({{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, color, region.texture.get()});
}

// A quad that reaches into two areas leaves pieces in both. No areas at all empties the mesh,
// while an area without planes keeps every quad whole.
void UiMesh::keepInside(const std::vector<std::vector<HalfPlane>>& areas) {
    std::vector<UiQuad> kept;
    for (const UiQuad& quad : _quads) {
        for (const std::vector<HalfPlane>& area : areas) {
            clipQuad(quad, area, kept);
        }
    }
    _quads = std::move(kept);
}

} // namespace tw
