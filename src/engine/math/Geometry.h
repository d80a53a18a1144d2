#pragma once

#include "engine/math/Vec.h"

#include <optional>

namespace tw {

struct Mat4;

/// A half-line. `direction` has length 1 wherever the engine makes one, so the intersections below are distances.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    constexpr Vec3 pointAt(float distance) const { return origin + direction * distance; }
    /// Hits either face.
    std::optional<float> intersectTriangle(Vec3 a, Vec3 b, Vec3 c) const;
    /// 0 when the ray starts inside.
    std::optional<float> intersectSphere(Vec3 center, float radius) const;
};

/// The points p for which dot(normal, p) + distance is 0.
struct Plane {
    Vec3 normal = Vec3::up();
    float distance = 0;

    static Plane through(Vec3 point, Vec3 normal);

    constexpr float signedDistance(Vec3 point) const { return Vec3::dot(normal, point) + distance; }
    std::optional<float> intersect(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static constexpr Bounds fromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 extents() const { return size / 2; }
    constexpr Vec3 min() const { return center - extents(); }
    constexpr Vec3 max() const { return center + extents(); }

    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    Vec3 closestPoint(Vec3 point) const;
    void encapsulate(Vec3 point);
    void encapsulate(const Bounds& other);
    /// The smallest box round this one's transformed corners.
    Bounds transformed(const Mat4& matrix) const;
    /// 0 when the ray starts inside.
    std::optional<float> intersect(const Ray& ray) const;
    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace tw
