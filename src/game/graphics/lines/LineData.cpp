/*
 * Turns a polyline into a ribbon: a row of vertices across the line at each point, and two
 * triangles for each strip between neighbouring rows. `Update` sizes the arrays, rebuilds the
 * indices only when the shape changes, and rewrites the vertices every time. The uvs take two
 * steps, since the total length is known only after the last point.
 */
#include "game/graphics/lines/LineData.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace tw {

void LineData::Update() {
    // At least 1, because `buildVertices` divides by it.
    WidthSplits = std::clamp(WidthSplits, 1, MAX_WIDTH_SPLITS);
    // `buildVertices` reads `Points[1]` for the first direction.
    if (Points.count() < 2) {
        return;
    }
    const int vertexCount = Points.count() * (WidthSplits + 1);
    if (vertexCount != Vertices.count()) {
        Vertices.resize(vertexCount);
        UV.resize(vertexCount);
        Normals.resize(vertexCount);
        Tangents.resize(vertexCount);
        Colors.resize(vertexCount);
    }
    if (Points.count() != _indexedPoints || WidthSplits != _indexedSplits) {
        buildIndices();
        _indexedPoints = Points.count();
        _indexedSplits = WidthSplits;
    }
    const float length = buildVertices();
    const int firstOfLastPoint = vertexCount - (WidthSplits + 1);
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        // Points at distances 0, 3 and 4 get 0, 0.75 and 1 before tiling; the last row is set to 1
        // outright, whatever the length.
        const float along = vertex >= firstOfLastPoint ? 1 : math::inverseLerp(0, length, UV[vertex].x);
        UV[vertex] = Vec2(along, UV[vertex].y) * Tiling + Offset;
    }
}

float LineData::buildVertices() {
    const Ref<Camera> camera = IsCameraOriented ? Camera::main() : nullptr;
    float length = 0;
    for (int i = 0; i < Points.count(); ++i) {
        const Point& point = Points[i];
        // The first point has no predecessor and borrows the direction of the segment after it;
        // both cases point back along the line, so the sides do not swap.
        const Vec3 backwards = i == 0 ? point.Position - Points[1].Position : Points[i - 1].Position - point.Position;
        length += i == 0 ? 0 : backwards.length();
        const Vec3 up = camera ? (camera->transform()->position() - point.Position).normalized() : Up;
        // Not scaled back to unit length, so the ribbon narrows where the line runs towards `up`.
        const Vec3 side = Vec3::cross(backwards.normalized(), up);
        const Vec3 halfWidth = side * (point.Width * 0.5f);
        for (int split = 0; split <= WidthSplits; ++split) {
            const int vertex = i * (WidthSplits + 1) + split;
            const float across = static_cast<float>(split) / static_cast<float>(WidthSplits);
            Vertices[vertex] = Vec3::lerp(point.Position + halfWidth, point.Position - halfWidth, across);
            UV[vertex] = {length, across};
            Normals[vertex] = up;
            Tangents[vertex] = {side, 0};
            Colors[vertex] = point.Color;
        }
    }
    return length;
}

void LineData::buildIndices() {
    Indices.clear();
    const int row = WidthSplits + 1;
    for (int segment = 0; segment < Points.count() - 1; ++segment) {
        for (int strip = 0; strip < WidthSplits; ++strip) {
            // With one strip a row has 2 vertices, so the second segment starts at corner 2 and
            // adds 2, 4, 3 and 3, 4, 5.
            const int corner = segment * row + strip;
            Indices.append({corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
        }
    }
}

} // namespace tw
