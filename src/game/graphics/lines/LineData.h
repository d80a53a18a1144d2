#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/math/Color.h"

namespace tw {

class Material;

/// A polyline with a colour and a width at each point, and the ribbon mesh made from it.
class LineData : public virtual Object {
public:
    static constexpr int MAX_WIDTH_SPLITS = 16;

    struct Point {
        Vec3 Position;
        tw::Color Color;
        float Width = 1;
    };

    /// Rebuilds the arrays; with fewer than two points they keep what they had.
    void Update();

    List<Point> Points;
    Ptr<tw::Material> Material;
    /// Of the uvs: x runs along the line and y across it.
    Vec2 Tiling = Vec2::one();
    Vec2 Offset;
    /// Strips across the ribbon.
    int WidthSplits = 1;
    /// Faces the main camera at every point; otherwise it faces `Up`.
    bool IsCameraOriented = true;
    Vec3 Up;

    /// Point by point, `WidthSplits` + 1 vertices each.
    List<Vec3> Vertices;
    List<Vec2> UV;
    List<Vec3> Normals;
    List<Vec4> Tangents;
    List<tw::Color> Colors;
    List<int> Indices;

private:
    /// Returns the line's length, and leaves the distance so far in each u.
    float buildVertices();
    void buildIndices();

    /// The shape the indices were built for: point count and splits, not only the array sizes,
    /// since 2 points of 2 splits and 3 points of 1 split give the same counts.
    int _indexedPoints = 0;
    int _indexedSplits = 0;
};

} // namespace tw
