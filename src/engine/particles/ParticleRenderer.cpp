/*
 * Turns the live particles of a system into one world-space mesh for a view. The system is looked
 * up at start, and until then, or while it has no particles, there is nothing to draw. For a draw,
 * each particle's size, rotation and velocity become a matrix, and a copy of the quad or mesh is
 * appended through it to a batch that the next draw overwrites.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

constexpr const char* kDefaultMaterial = "Materials/Particles/Soft";

// Indices are shifted by the vertices already in the batch: after one shape of 4 vertices, index 2
// becomes 6. Missing uvs are filled in so that the vertex arrays stay equally long.
void appendCopy(MeshData& batch, const MeshData& shape, const Mat4& placement, Color32 color) {
    const auto first = static_cast<std::uint32_t>(batch.positions.size());
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        batch.positions.push_back(placement.transformPoint(shape.positions[i]));
        batch.uvs.push_back(i < shape.uvs.size() ? shape.uvs[i] : Vec2());
        batch.colors.push_back(color);
    }
    for (const std::uint32_t index : shape.indices) {
        batch.indices.push_back(first + index);
    }
}

} // namespace

TW_ENUM_VALUES(ParticleMode, Billboard, Stretched, Horizontal, Mesh);

TW_TABLE(ParticleRenderer) {
    TW_MEMBERS(mode, stretch);
    TW_OPTIONAL(mesh);
}

ParticleRenderer::ParticleRenderer() : _batch(make<Mesh>()) {}
ParticleRenderer::~ParticleRenderer() = default;

void ParticleRenderer::whenStarted() {
    _system = getComponent<ParticleSystem>();
    if (sharedMaterials().empty()) {
        setSharedMaterial(Assets::load<Material>(kDefaultMaterial));
    }
}

bool ParticleRenderer::hasGeometry() const {
    return _system && !_system->particles().empty() && (mode != ParticleMode::Mesh || mesh);
}

Bounds ParticleRenderer::bounds() const {
    if (!hasGeometry()) {
        return {transform()->position(), {}};
    }
    // No vertex lies farther from the mesh's origin than this, so the box holds however a particle
    // is turned.
    const float extent = mode == ParticleMode::Mesh ? mesh->bounds().size.length() + mesh->bounds().center.length() : 1;
    Vec3 low = _system->particles().front().position;
    Vec3 high = low;
    for (const Particle& particle : _system->particles()) {
        const Vec3 reach = Vec3::one() * (_system->sizeOf(particle) * extent);
        low = Vec3::min(low, particle.position - reach);
        high = Vec3::max(high, particle.position + reach);
    }
    return Bounds::fromMinMax(low, high).transformed(_system->simulationToWorld());
}

Mat4 ParticleRenderer::placement(const RenderView& view, const Mat4& toWorld, const Particle& particle) const {
    const float size = _system->sizeOf(particle);
    if (mode == ParticleMode::Mesh) {
        return toWorld * Mat4::trs(particle.position, Quat::euler(0, 0, particle.rotation), Vec3::one() * size);
    }
    const float width = size * toWorld.columns[0].xyz().length();
    const bool flat = mode == ParticleMode::Horizontal;
    const Vec3 right = flat ? Vec3::right() : view.worldToView.row(0).xyz();
    const Vec3 up = flat ? Vec3::forward() : view.worldToView.row(1).xyz();
    Vec2 heading(std::sin(particle.rotation * math::kDegToRad), std::cos(particle.rotation * math::kDegToRad));
    float length = width;
    if (mode == ParticleMode::Stretched) {
        const Vec3 velocity = toWorld.transformVector(particle.velocity);
        const Vec2 seen(Vec3::dot(velocity, right), Vec3::dot(velocity, up));
        // Motion straight at the viewer has no direction on screen, so the particle's own rotation
        // is kept. Otherwise a seen speed of 10 with a stretch of 0.05 adds 0.5 to the length.
        heading = seen.normalized() == Vec2::zero() ? heading : seen.normalized();
        length += seen.length() * stretch;
    }
    // At rotation 0 the heading is (0, 1) and the quad's axes are right and up; at 90 degrees its
    // y axis points right and its x axis down.
    return {{Vec4((right * heading.y - up * heading.x) * width, 0),
             Vec4((right * heading.x + up * heading.y) * length, 0), Vec4(),
             Vec4(toWorld.transformPoint(particle.position), 1)}};
}

const Mesh* ParticleRenderer::prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions&) {
    const MeshData& shape = (mode == ParticleMode::Mesh ? mesh : primitiveMesh(Primitive::Quad))->data();
    if (!Graphics::isRasterizing()) {
        return primitiveMesh(Primitive::Quad).get();
    }
    const Mat4 toWorld = _system->simulationToWorld();
    MeshData& batch = _batch->edit();
    batch.clear();
    for (const Particle& particle : _system->particles()) {
        appendCopy(batch, shape, placement(view, toWorld, particle), _system->colorOf(particle).toBytes());
    }
    // The vertices are already in world space, so no matrix may move them again.
    objectToWorld = {};
    return _batch.get();
}

} // namespace tw
