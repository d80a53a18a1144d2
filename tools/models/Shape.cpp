/*
 * Builds low-polygon solids as lists of triangles. lathe and plate hand outlines to loft, which
 * joins neighbours with quads, caps both ends and turns the faces outwards; box, ball, rod and
 * tube rest on those two. Apart from the adding methods and +=, the Shape methods that alter faces
 * work on a copy. Chained calls therefore run in order, and an anchor or height is read in the
 * space reached so far.
 */
#include "models/Shape.h"

#include "base/Random.h"

#include <algorithm>

namespace tw::models {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSmallestArea = 1e-9f;

Vec3 middleOf(const List<Vec3>& outline) {
    Vec3 sum;
    for (const Vec3 point : outline) {
        sum += point;
    }
    return sum / static_cast<float>(outline.size());
}

// Four corners make one quad; other counts make a fan round the mean point, so an eight-sided cap
// has eight triangles. An outline shrunk to one point adds nothing, as addTriangle drops each
// piece.
void addCap(Shape& shape, List<Vec3> outline, bool reversed, Paint paint) {
    if (reversed) {
        outline.reverse();
    }
    if (outline.count() == 4) {
        shape.addQuad(outline[0], outline[1], outline[2], outline[3], paint);
        return;
    }
    const Vec3 middle = middleOf(outline);
    for (int i = 0; i < outline.count(); ++i) {
        shape.addTriangle(middle, outline[i], outline[(i + 1) % outline.count()], paint);
    }
}

template <class Change>
Shape withFaces(Shape shape, Change change) {
    for (Face& face : shape.faces) {
        change(face);
    }
    return shape;
}

template <class Change>
Shape withCorners(const Shape& shape, Change change) {
    return withFaces(shape, [&](Face& face) { std::for_each(face.corners.begin(), face.corners.end(), change); });
}

} // namespace

Paint Paint::shaded(float factor) const {
    Paint result = *this;
    result.color = (color * factor).withAlpha(1);
    return result;
}

Paint Paint::inRegion(int number) const {
    Paint result = *this;
    result.region = number;
    return result;
}

Vec3 Face::normal() const {
    const Vec3 origin = corners[0].position;
    const Vec3 area = Vec3::cross(corners[1].position - origin, corners[2].position - origin);
    return area / area.length();
}

Vec3 Face::centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3;
}

void Shape::addTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
    if (Vec3::cross(b - a, c - a).length() > kSmallestArea) {
        faces.push_back({{{{a}, {b}, {c}}}, paint});
    }
}

void Shape::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
    addTriangle(a, b, c, paint);
    addTriangle(a, c, d, paint);
}

Shape& Shape::operator+=(const Shape& other) {
    faces.append(other.faces);
    return *this;
}

Shape Shape::operator+(const Shape& other) const {
    return Shape(*this) += other;
}

Shape Shape::transformed(const Mat4& matrix) const {
    const Shape result = withCorners(*this, [&](Corner& at) { at.position = matrix.transformPoint(at.position); });
    // A mirroring matrix, such as the scale (-1, 1, 1) with determinant -1, reverses the winding,
    // so two corners of each face are swapped to restore it.
    return matrix.determinant() < 0 ? result.flipped() : result;
}

Shape Shape::turned(float pitch, float yaw, float roll) const {
    return transformed(Mat4::rotate(Quat::euler(pitch, yaw, roll)));
}

Shape Shape::placed(Vec3 position, float yaw, float scale) const {
    return transformed(Mat4::trs(position, Quat::euler(0, yaw, 0), Vec3::one() * scale));
}

Shape Shape::around(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) {
        result += turned(0, 360.0f * i / count, 0);
    }
    return result;
}

Shape Shape::flipped() const {
    return withFaces(*this, [](Face& face) { std::swap(face.corners[1], face.corners[2]); });
}

Shape Shape::above(float height) const {
    Shape kept = *this;
    kept.faces.removeIf([&](const Face& face) {
        return std::all_of(face.corners.begin(), face.corners.end(),
                           [&](const Corner& corner) { return corner.position.y < height; });
    });
    return kept;
}

// Adds up six times the signed volume of the tetrahedra between each face and the first corner; a
// negative sum means inward faces. This needs a closed solid with one consistent winding, since
// all faces are flipped or none.
Shape Shape::facingOut() const {
    float volume = 0;
    for (const auto& [corners, paint, bone] : faces) {
        const Vec3 origin = faces[0].corners[0].position;
        volume += Vec3::dot(corners[0].position - origin,
                            Vec3::cross(corners[1].position - origin, corners[2].position - origin));
    }
    return volume < 0 ? flipped() : *this;
}

Shape Shape::boundTo(int bone) const {
    return withFaces(*this, [bone](Face& face) { face.bone = bone; });
}

// Replaces any earlier looseness. With a reach of 2, a corner 0.5 from the anchor gets 0.25, and
// one 3 away is held at 1. The reach must be above zero.
Shape Shape::loosened(Vec3 anchor, float reach) const {
    return withCorners(*this,
                       [&](Corner& at) { at.looseness = math::clamp01(Vec3::distance(at.position, anchor) / reach); });
}

Shape Shape::roughened(float amount, int seed) const {
    return withCorners(*this, [&](Corner& at) {
        const Vec3 place = at.position;
        at.position +=
            Vec3(hashNoise(place, seed), hashNoise(place, seed + 101), hashNoise(place, seed + 202)) * amount;
    });
}

Shape Shape::mottled(float amount) const {
    return withFaces(*this,
                     [&](Face& face) { face.paint = face.paint.shaded(1 + amount * hashNoise(face.centre(), 0)); });
}

// Corner i of one outline joins corner i of the next, so all need equal counts, and neither list
// may be empty. The paint index stops at the last entry, so a single paint covers everything, top
// cap included. Outlines may run up or down, as facingOut settles the winding.
Shape loft(const List<List<Vec3>>& outlines, const List<Paint>& paints) {
    const auto paintFrom = [&](int outline) { return paints[std::min(outline, paints.count() - 1)]; };
    Shape shape;
    for (int level = 0; level + 1 < outlines.count(); ++level) {
        const List<Vec3>& low = outlines[level];
        const List<Vec3>& high = outlines[level + 1];
        for (int i = 0; i < low.count(); ++i) {
            const int next = (i + 1) % low.count();
            shape.addQuad(low[i], low[next], high[next], high[i], paintFrom(level));
        }
    }
    // The first cap is reversed so that it runs along its shared edges against the walls, which
    // gives the consistent winding that facingOut relies on.
    addCap(shape, outlines.front(), true, paintFrom(0));
    addCap(shape, outlines.back(), false, paintFrom(outlines.count() - 1));
    return shape.facingOut();
}

Shape lathe(const List<Ring>& rings, int sides) {
    const auto outlineOf = [sides](const Ring& ring) {
        List<Vec3> outline;
        for (int i = 0; i < sides; ++i) {
            // The half step puts a flat between the last and the first corner: eight sides start
            // at 22.5 degrees and end at 337.5, leaving the +z side flat.
            const float angle = 2 * math::kPi * (i + 0.5f) / sides;
            outline.push_back({std::sin(angle) * ring.width, ring.y, std::cos(angle) * ring.depth + ring.forward});
        }
        return outline;
    };
    return loft(rings.map(outlineOf), rings.map([](const Ring& ring) { return ring.paint; }));
}

Shape box(Vec3 centre, Vec3 size, Paint paint) {
    const Vec3 half = size / 2;
    return plate({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}, {-half.z, half.y}}, size.x, paint)
        .moved(centre);
}

Shape ball(Vec3 centre, Vec3 radii, Paint paint, int sides) {
    const int bands = std::max(3, sides / 2 + 1);
    List<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = math::kPi * i / bands;
        // The poles get exactly zero, which the rounded sine of pi would miss; their rings
        // collapse to a point and addTriangle drops the empty triangles.
        const float radius = i == 0 || i == bands ? 0 : std::sin(angle);
        rings.push_back({-std::cos(angle), radius, radius, paint});
    }
    return lathe(rings, sides).scaled(radii).moved(centre);
}

Shape rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides) {
    const Shape upright =
        lathe({{0, fromRadius, fromRadius, paint}, {Vec3::distance(from, to), toRadius, toRadius, paint}}, sides);
    return upright.transformed(Mat4::trs(from, Quat::fromTo(Vec3::up(), to - from), Vec3::one()));
}

Shape tube(const List<Vec3>& points, float fromRadius, float toRadius, Paint paint, int sides) {
    const auto radiusAt = [&](int i) { return math::lerp(fromRadius, toRadius, i / (points.count() - 1.0f)); };
    Shape shape;
    for (int i = 0; i + 1 < points.count(); ++i) {
        // Each piece overlaps the next a little, which closes the outside of a bend.
        const Vec3 overlap = (points[i + 1] - points[i]).normalized() * radiusAt(i + 1) * 0.4f;
        shape += rod(points[i], points[i + 1] + overlap, radiusAt(i), radiusAt(i + 1), paint, sides);
    }
    return shape;
}

Shape plate(const List<Vec2>& outline, float thickness, Paint paint) {
    const auto side = [&](float x) { return outline.map([x](Vec2 point) { return Vec3(x, point.y, point.x); }); };
    return loft({side(-thickness / 2), side(thickness / 2)}, {paint});
}

float hashNoise(Vec3 position, int seed) {
    constexpr float kCellsPerUnit = 97;
    std::uint64_t hash = static_cast<std::uint64_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis is rounded to cells 1/97 wide, so 0.1 becomes 9.7 and then cell 10. Feeding
        // each result into the next seed makes the order of the axes count, and negative cells
        // simply wrap round in the unsigned sum.
        hash = Random(hash + static_cast<std::uint64_t>(std::lround(position[axis] * kCellsPerUnit))).nextBits();
    }
    return Random(hash).range(-1, 1);
}

} // namespace tw::models
