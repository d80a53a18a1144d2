#pragma once

#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

#include <array>

namespace tw::models {

/// How a face looks. Written as 0xRRGGBB where nothing else matters.
struct Paint {
    Paint(std::uint32_t hex = 0xFFFFFF) : color(Color::rgb(hex)) {}

    Paint shaded(float factor) const;
    /// Marks the face as recoloured by a hero's first or second paint.
    Paint inRegion(int number) const;

    Color color;
    int region = 0;
};

struct Corner {
    Vec3 position;
    /// From 0 to 1: how freely cloth and leaves move here.
    float looseness = 0;
};

struct Face {
    std::array<Corner, 3> corners;
    Paint paint;
    int bone = 0;

    Vec3 normal() const;
    Vec3 centre() const;
};

/// A heap of flat-shaded triangles, in the engine's left-handed space. Shapes are values: models are sums of moved,
/// turned and scaled solids.
class Shape {
public:
    List<Face> faces;

    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);

    Shape& operator+=(const Shape& other);
    Shape operator+(const Shape& other) const;

    Shape transformed(const Mat4& matrix) const;
    Shape moved(Vec3 offset) const { return transformed(Mat4::translate(offset)); }
    Shape turned(float pitch, float yaw, float roll) const;
    Shape scaled(Vec3 factors) const { return transformed(Mat4::scale(factors)); }
    Shape scaled(float factor) const { return scaled(Vec3::one() * factor); }
    /// Scaled, turned about the vertical and then moved: how scenery is put down.
    Shape placed(Vec3 position, float yaw = 0, float scale = 1) const;
    Shape mirrored() const { return scaled({-1, 1, 1}); }
    /// The shape and its mirror image in x.
    Shape paired() const { return *this + mirrored(); }
    /// `count` copies spread evenly round the vertical.
    Shape around(int count) const;
    Shape flipped() const;
    /// Without the faces that lie wholly below `height`, where an opaque sea hides them from every camera above it.
    Shape above(float height) const;
    /// Turns the faces of a closed solid outwards.
    Shape facingOut() const;
    Shape boundTo(int bone) const;
    /// Looseness grows from 0 at `anchor` to 1 at `reach` from it.
    Shape loosened(Vec3 anchor, float reach) const;
    /// Displaces corners by a noise of their position, so that shared corners stay together.
    Shape roughened(float amount, int seed) const;
    /// Lightens and darkens each face a little, which keeps large surfaces lively.
    Shape mottled(float amount) const;
};

/// A horizontal ellipse of a turned solid. `paint` holds from this ring to the next.
struct Ring {
    float y;
    float width;
    float depth;
    Paint paint;
    float forward = 0;
};

/// A closed solid through equally long outlines; `paints[i]` holds from outline i on.
Shape loft(const List<List<Vec3>>& outlines, const List<Paint>& paints);
/// A solid of revolution with a flat side towards +z.
Shape lathe(const List<Ring>& rings, int sides = 8);
Shape box(Vec3 centre, Vec3 size, Paint paint);
Shape ball(Vec3 centre, Vec3 radii, Paint paint, int sides = 6);
Shape rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides = 5);
/// Rods through the points, tapering from the first to the last.
Shape tube(const List<Vec3>& points, float fromRadius, float toRadius, Paint paint, int sides = 5);
/// An outline in (z, y), given thickness along x. Every corner must be visible from the outline's middle.
Shape plate(const List<Vec2>& outline, float thickness, Paint paint);

/// A repeatable number from -1 to 1 for a place.
float hashNoise(Vec3 position, int seed);

} // namespace tw::models
