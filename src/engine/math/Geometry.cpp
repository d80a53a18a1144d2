/*
 * Answers ray, plane and box queries for the types of the header. Ray queries return how far along
 * the ray the hit lies, in multiples of the direction's length, or nothing on a miss. The box
 * tests build on one another: `contains` compares with `closestPoint`, and `overlaps` reduces to
 * `contains` on an enlarged box.
 */
#include "engine/math/Geometry.h"

#include "engine/math/Mat4.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float kParallel = 1e-12f;

Vec3 absolute(Vec3 v) {
    return Vec3::max(v, -v);
}

} // namespace

std::optional<float> Ray::intersectTriangle(Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = Vec3::cross(direction, ac);
    const float determinant = Vec3::dot(ab, p);
    // The determinant is near 0 when the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would give no usable hit.
    if (std::abs(determinant) < kParallel) {
        return std::nullopt;
    }
    const Vec3 q = Vec3::cross(origin - a, ab);
    const float u = Vec3::dot(origin - a, p) / determinant;
    const float v = Vec3::dot(direction, q) / determinant;
    const float distance = Vec3::dot(ac, q) / determinant;
    // u and v weigh the corners b and c, and a gets the rest, so a hit inside has no negative
    // weight. Points on an edge count as hits.
    if (u < 0 || v < 0 || u + v > 1 || distance < 0) {
        return std::nullopt;
    }
    return distance;
}

std::optional<float> Ray::intersectSphere(Vec3 center, float radius) const {
    const Vec3 toCenter = center - origin;
    // Positive when the origin is outside the sphere. With the origin at 0, a centre 10 ahead and
    // radius 2 it is 96; `along` is 10, the discriminant 4, and the nearer hit (10 - 2) / 1 = 8.
    const float outside = toCenter.lengthSquared() - radius * radius;
    if (outside <= 0) {
        return 0.0f;
    }
    const float along = Vec3::dot(toCenter, direction);
    const float discriminant = along * along - direction.lengthSquared() * outside;
    if (along <= 0 || discriminant < 0) {
        return std::nullopt;
    }
    return (along - std::sqrt(discriminant)) / direction.lengthSquared();
}

Plane Plane::through(Vec3 point, Vec3 normal) {
    // The stored distance, like `signedDistance`, is in units of length only for a normal of
    // length 1.
    normal = normal.normalized();
    return {normal, -Vec3::dot(normal, point)};
}

std::optional<float> Plane::intersect(const Ray& ray) const {
    const float approach = Vec3::dot(normal, ray.direction);
    if (std::abs(approach) < kParallel) {
        return std::nullopt;
    }
    const float along = -signedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::contains(Vec3 point) const {
    return closestPoint(point) == point;
}

bool Bounds::overlaps(const Bounds& other) const {
    // Growing this box by the other's size lets the other shrink to its centre. Boxes that merely
    // touch overlap.
    return Bounds{center, size + other.size}.contains(other.center);
}

Vec3 Bounds::closestPoint(Vec3 point) const {
    return Vec3::min(Vec3::max(point, min()), max());
}

void Bounds::encapsulate(Vec3 point) {
    // A point is a box of size 0. The box's present extent stays included, so a default box also
    // keeps the origin.
    encapsulate(Bounds{point, {}});
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(Vec3::min(min(), other.min()), Vec3::max(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    Bounds result{matrix.transformPoint(center), {}};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values add up the reach of the turned edges whatever their sign: a unit cube
        // turned 45 degrees about y becomes about 1.414 wide in x and z.
        result.size += absolute(matrix.columns[axis].xyz()) * size[axis];
    }
    return result;
}

std::optional<float> Bounds::intersect(const Ray& ray) const {
    // Starting at 0 gives 0 for a ray that begins inside, and rejects a box behind it, whose
    // `leave` is negative.
    float enter = 0;
    float leave = math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min()[axis] - ray.origin[axis];
        const float high = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (std::abs(speed) < kParallel) {
            // A ray parallel to these two faces misses unless it starts between them; otherwise
            // this axis sets no limit.
            if (low > 0 || high < 0) {
                return std::nullopt;
            }
            continue;
        }
        // Min and max sort the two crossings, since a negative speed meets the high face first.
        enter = std::max(enter, std::min(low / speed, high / speed));
        leave = std::min(leave, std::max(low / speed, high / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace tw
