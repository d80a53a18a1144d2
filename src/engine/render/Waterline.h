#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"

namespace tw {

class Mesh;

/// The outline along which meshes cut a horizontal plane, and a picture of the distance to it.
class Waterline {
public:
    struct DistanceMap {
        /// The world's x and z that the picture covers.
        Rect area;
        /// Red runs from 0 on the line to 1 at the reach; green does so over the first quarter, in finer steps.
        Bitmap pixels;
    };

    explicit Waterline(float height) : _height(height) {}

    void add(const Mesh& mesh, const Mat4& objectToWorld);
    /// The picture's border lies beyond the reach of every line, so it can be clamped.
    DistanceMap distanceMap(float reach, int resolution) const;

private:
    float _height;
    std::vector<std::pair<Vec2, Vec2>> _segments;
};

} // namespace tw
