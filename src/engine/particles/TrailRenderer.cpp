/*
 * Keeps a short history of its object's positions and draws it as a ribbon. Each late update drops
 * the points that have outlived the trail and, while emitting, adds or moves the newest one. Each
 * draw lays two vertices beside every point and joins neighbours with quads. Width and colour go
 * by a point's age, not by its place in the row.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/particles/Ramp.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

constexpr const char* kDefaultMaterial = "Materials/Particles/Trail";

} // namespace

TW_FIELDS(TrailRenderer, time, minVertexDistance, emitting, flat, widths, colors, clear);

TrailRenderer::TrailRenderer() : _ribbon(make<Mesh>()) {}
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::whenStarted() {
    if (sharedMaterials().empty()) {
        setSharedMaterial(Assets::load<Material>(kDefaultMaterial));
    }
}

void TrailRenderer::whenDisabled() {
    Renderer::whenDisabled();
    // Points kept from here would be joined to wherever the object is enabled again.
    clear();
}

void TrailRenderer::lateUpdate() {
    const Point head{transform()->position(), Time::time()};
    while (!_points.empty() && head.born - _points.back().born > time) {
        _points.pop_back();
    }
    if (!emitting) {
        return;
    }
    // The newest point follows the object until it is far enough from the second; only then does
    // it stay behind and a new one take over.
    if (_points.size() < 2 || Vec3::distance(_points[0].position, _points[1].position) >= minVertexDistance) {
        _points.push_front(head);
    } else {
        _points.front() = head;
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds box{transform()->position(), {}};
    for (const Point& point : _points) {
        box.encapsulate(point.position);
    }
    box.size += Vec3::one() * (widths.empty() ? 1 : *std::max_element(widths.begin(), widths.end()));
    return box;
}

const Mesh* TrailRenderer::prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions&) {
    MeshData& ribbon = _ribbon->edit();
    ribbon.clear();
    // At least two points are needed here, as hasGeometry demands; with none this would wrap
    // around.
    const std::size_t last = _points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 position = _points[i].position;
        const Vec3 along = _points[i == 0 ? 0 : i - 1].position - _points[std::min(i + 1, last)].position;
        const Vec3 facing = flat ? Vec3::up() : view.worldToView.row(2).xyz();
        const float age = math::inverseLerp(0, time, Time::time() - _points[i].born);
        const Vec3 side = Vec3::cross(along.normalized(), facing).normalized() * (sampleRamp(widths, age, 1.0f) / 2);
        ribbon.positions.insert(ribbon.positions.end(), {position - side, position + side});
        ribbon.uvs.insert(ribbon.uvs.end(), {Vec2(age, 0), Vec2(age, 1)});
        ribbon.colors.insert(ribbon.colors.end(), 2, sampleRamp(colors, age, Color::white()).toBytes());
        // Point i owns vertices 2i and 2i + 1, so the quad from point 1 to point 2 runs 2, 3, 5,
        // 4.
        if (const auto corner = static_cast<std::uint32_t>(2 * i); i < last) {
            ribbon.addQuadIndices(corner, corner + 1, corner + 3, corner + 2);
        }
    }
    objectToWorld = {};
    return _ribbon.get();
}

} // namespace tw
