#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace tw {

namespace {

/// The device's sine may overshoot 1 a little, so a bound that a sine reaches is taken a little wider.
constexpr float kSwaySlack = 1e-3f;

/// How far the shader may move a vertex of this draw; none when it says nothing of it.
std::optional<float> swayReach(const RenderView& view, const Material& material, const Mat4& objectToWorld,
                               const DrawOptions& options) {
    const gl::DrawInputs inputs{view, material, objectToWorld, options};
    return material.shader()->swayReach([&](ShaderProperty property) { return inputs.vector(property); });
}

/// What the view keeps, in the object's space, of vertices that the shader may move by up to `reach` in the world's.
Frustum swayingFrustum(const RenderView& view, const Mat4& objectToWorld, float reach) {
    Frustum frustum(view.worldToClip);
    const Mat4 toObject = objectToWorld.transposed();
    for (Vec4& plane : frustum.planes) {
        plane.w += plane.xyz().length() * reach * (1 + kSwaySlack);
        plane = toObject * plane;
    }
    return frustum;
}

} // namespace

TW_TABLE(Renderer) {
    table.member("materials", &Renderer::_materials);
    table.member("material", &Renderer::_authoredMaterial, true);
    TW_MEMBERS(sortingLayer, sortingOrder, onlyAboveHorizon);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::whenFieldsChanged() {
    if (_authoredMaterial) {
        setSharedMaterial(std::exchange(_authoredMaterial, nullptr));
    }
}

Ptr<Material> Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::setSharedMaterials(List<Ptr<Material>> materials) {
    _materials = std::move(materials);
    _copies.removeIf([&](const Copy& entry) { return !_materials.contains(entry.copy); });
}

void Renderer::setSharedMaterial(Ptr<Material> material) {
    List<Ptr<Material>> materials = _materials;
    materials.resize(std::max(materials.count(), 1));
    materials.front() = std::move(material);
    setSharedMaterials(std::move(materials));
}

const List<Ptr<Material>>& Renderer::materials() {
    for (Ptr<Material>& material : _materials) {
        if (material && !_copies.any([&](const Copy& entry) { return entry.copy == material; })) {
            _copies.push_back({material->clone(" (Instance)"), material});
            material = _copies.back().copy;
        }
    }
    return _materials;
}

Ptr<Material> Renderer::material() {
    materials();
    return sharedMaterial();
}

void Renderer::releaseMaterialCopies() {
    for (const Copy& entry : std::exchange(_copies, {})) {
        std::replace(_materials.begin(), _materials.end(), entry.copy, entry.original);
    }
}

void Renderer::collect(const RenderView& view, DrawList& list) {
    if (_hosted || !view.showsLayer(object()->layer()) || !hasGeometry() ||
        (onlyAboveHorizon && !view.seesAboveHorizon())) {
        return;
    }
    Bounds box = bounds();
    for (const Ptr<Material>& material : _materials) {
        // The values that `prepare` adds are not known yet; no swaying shader takes them from there.
        if (material && material->shader()->sways()) {
            const float reach = swayReach(view, *material, {}, {}).value_or(0) * (1 + kSwaySlack);
            box.size = Vec3::max(box.size, bounds().size + Vec3(2 * reach, 2 * reach, 2 * reach));
        }
    }
    if (!view.sees(box)) {
        return;
    }
    onWillRender();
    const float depth = view.depthOf(box.center);
    for (int part = 0; part < _materials.count(); ++part) {
        if (_materials[part]) {
            list.add(*this, {sortingLayer, sortingOrder, _materials[part]->state.queue, depth}, part);
        }
    }
}

void Renderer::draw(const RenderView& view, int part) {
    Mat4 objectToWorld = transform()->localToWorld();
    DrawOptions options;
    options.ignoreDepth = _hosted;
    if (const Mesh* mesh = prepare(view, objectToWorld, options)) {
        // Materials beyond the submeshes draw the last one again.
        const int submesh = std::min(part, mesh->submeshCount() - 1);
        const Material& material = *_materials[part];
        const Shader& shader = *material.shader();
        if (options.bones.empty() && (shader.isRigid() || shader.sways()) && view.camera) {
            drawSeenPieces(view, *mesh, submesh, material, objectToWorld, options);
        } else {
            options.range = mesh->submesh(submesh);
            Graphics::drawMesh(*mesh, material, objectToWorld, options);
        }
    }
}

void Renderer::drawSeenPieces(const RenderView& view, const Mesh& mesh, int submesh, const Material& material,
                              const Mat4& objectToWorld, DrawOptions& options) {
    const std::optional<float> reach = swayReach(view, material, objectToWorld, options);
    const Frustum frustum =
        reach ? swayingFrustum(view, objectToWorld, *reach) : Frustum(view.worldToClip * objectToWorld);
    // Without pixels to make, the device shades nothing, and finding the faces that it would cull is wasted; and a
    // shader that moves the vertices turns the faces too.
    if (reach || material.state.cull == CullMode::Off || !Graphics::isRasterizing()) {
        drawSeenRuns(frustum, mesh, submesh, material, objectToWorld, options);
        return;
    }
    // The winding of the faces that the device culls, as a sign, for the way `Graphics` sets it up.
    const bool frontRunsAnticlockwise = (objectToWorld.determinant() < 0) != Graphics::invertsCulling();
    const float culledWinding = (material.state.cull == CullMode::Back) == frontRunsAnticlockwise ? -1.0f : 1.0f;
    const std::uint32_t* const indices = mesh.data().indices.data();
    // The triangles that are sent keep their order, so that of two at the same depth the same one wins. The list is
    // only ever grown, since filling it with zeros would cost as much as the copy.
    _seenIndices.resize(std::max(_seenIndices.size(), static_cast<std::size_t>(mesh.submesh(submesh).count)));
    std::uint32_t* seen = _seenIndices.data();
    bool leftOut = false;
    for (const MeshPiece& piece : mesh.pieces(submesh)) {
        if (!frustum.sees(piece.bounds)) {
            leftOut = true;
            continue;
        }
        const float margin = frustum.windingMargin(piece.bounds);
        const std::uint32_t* corners = indices + piece.range.first;
        for (const Vec4& plane : piece.planes) {
            // The device would cull it, but only after shading its corners.
            if (culledWinding * frustum.winding(plane) > margin) {
                leftOut = true;
            } else {
                seen[0] = corners[0];
                seen[1] = corners[1];
                seen[2] = corners[2];
                seen += 3;
            }
            corners += 3;
        }
    }
    const auto seenCount = static_cast<int>(seen - _seenIndices.data());
    if (!leftOut) {
        options.range = mesh.submesh(submesh);
    } else if (seenCount == 0) {
        return;
    } else {
        options.indices = std::span(_seenIndices).first(seenCount);
        options.range = IndexRange{0, seenCount};
    }
    Graphics::drawMesh(mesh, material, objectToWorld, options);
}

void Renderer::drawSeenRuns(const Frustum& frustum, const Mesh& mesh, int submesh, const Material& material,
                            const Mat4& objectToWorld, DrawOptions& options) {
    // Runs of seen pieces go together, so the triangles that are drawn keep their order.
    std::optional<IndexRange> run;
    const auto drawRun = [&] {
        if (run) {
            options.range = *std::exchange(run, std::nullopt);
            Graphics::drawMesh(mesh, material, objectToWorld, options);
        }
    };
    for (const MeshPiece& piece : mesh.pieces(submesh)) {
        if (!frustum.sees(piece.bounds)) {
            drawRun();
        } else if (run) {
            run->count += piece.range.count;
        } else {
            run = piece.range;
        }
    }
    drawRun();
}

void Renderer::drawHosted(const RenderView& view) {
    if (!isActiveAndEnabled() || !hasGeometry()) {
        return;
    }
    for (int part = 0; part < _materials.count(); ++part) {
        if (_materials[part]) {
            draw(view, part);
        }
    }
}

} // namespace tw
