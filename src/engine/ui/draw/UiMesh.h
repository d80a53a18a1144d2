#pragma once

#include "base/Ptr.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <span>
#include <vector>

namespace tw {

class Texture;

struct UiVertex {
    Vec3 position;
    Vec2 uv;
    /// Where in the graphic's rectangle the vertex lies, from 0 to 1; gradient materials read it.
    Vec2 place;
};

/// A convex piece of a graphic, corners clockwise. A triangle repeats its last corner.
struct UiQuad {
    std::array<UiVertex, 4> corners;
    Color color;
    /// None for a flat colour.
    Texture* texture = nullptr;
};

/// A part of a texture.
struct TextureRegion {
    Ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};

    /// The value of all its texels, when they are alike.
    std::optional<Color32> uniformTexel() const;
};

/// The points on the side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    float distanceTo(Vec2 position) const { return Vec2::dot(position - point, normal); }
};

/// Appends what lies of the quad inside all the half-planes. Masks and fills clip this way, on the processor, so they
/// split no batch and the rasteriser never sees the hidden pixels.
void clipQuad(const UiQuad& quad, std::span<const HalfPlane> planes, std::vector<UiQuad>& result);

/// The quads of one graphic, in its own space.
class UiMesh {
public:
    UiMesh();
    ~UiMesh();

    /// Empties the mesh for a graphic that has this rectangle.
    void begin(const Rect& rect);
    /// A region without a texture gives a flat colour: cheaper to fill, but never batched with pictures.
    void add(const Rect& area, const TextureRegion& region, Color color = {});
    /// Keeps what lies in any of the given convex areas, which must not overlap.
    void keepInside(const std::vector<std::vector<HalfPlane>>& areas);

    const std::vector<UiQuad>& quads() const { return _quads; }

private:
    Rect _rect;
    std::vector<UiQuad> _quads;
    std::vector<Ptr<Texture>> _textures;
};

} // namespace tw
