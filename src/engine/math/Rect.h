/*
 * Provides rectangle arithmetic on a corner and a size, with the far edges derived on demand.
 * Tests treat the low edges as inside and the high edges as outside, so rectangles laid side by
 * side share no point. Combining works on corners and goes back through `fromMinMax`.
 */
#pragma once

#include "engine/math/Vec.h"

namespace tw {

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 position, Vec2 size) : Rect(position.x, position.y, size.x, size.y) {}
    // Does not sort the corners: a `max` below `min` gives a negative size, which `empty` reports
    // as empty.
    static constexpr Rect fromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return pointAt({0.5f, 0.5f}); }
    /// (0, 0) is the bottom left corner, (1, 1) the top right.
    constexpr Vec2 pointAt(Vec2 normalized) const { return min() + size() * normalized; }

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // With x = 0 and width = 10, 0 is inside and 10 is not.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool overlaps(const Rect& r) const {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax();
    }
    /// Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& r) const {
        const Vec2 low = Vec2::max(min(), r.min());
        // The outer `max` keeps the size from going negative. For x spans 0..2 and 5..6, low is 5
        // and the high end is raised from 2 to 5, giving width 0.
        return fromMinMax(low, Vec2::max(low, Vec2::min(max(), r.max())));
    }
    constexpr Rect united(const Rect& r) const {
        // An empty rectangle still counts with its position, so uniting with a default one
        // stretches the result to the origin.
        return fromMinMax(Vec2::min(min(), r.min()), Vec2::max(max(), r.max()));
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace tw
