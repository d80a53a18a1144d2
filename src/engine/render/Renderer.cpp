#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace tw {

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
    const Bounds box = bounds();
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
        if (options.bones.empty() && material.shader()->isRigid() && view.camera) {
            drawSeenPieces(view, *mesh, submesh, material, objectToWorld, options);
        } else {
            options.range = mesh->submesh(submesh);
            Graphics::drawMesh(*mesh, material, objectToWorld, options);
        }
    }
}

void Renderer::drawSeenPieces(const RenderView& view, const Mesh& mesh, int submesh, const Material& material,
                              const Mat4& objectToWorld, DrawOptions& options) {
    const Frustum frustum(view.worldToClip * objectToWorld);
    const CullMode cull = material.state.cull;
    // The winding of the faces that the device culls, as a sign, for the way `Graphics` sets it up.
    const bool frontRunsAnticlockwise = (objectToWorld.determinant() < 0) != Graphics::invertsCulling();
    const float culledWinding = (cull == CullMode::Back) == frontRunsAnticlockwise ? -1.0f : 1.0f;
    const std::vector<std::uint32_t>& indices = mesh.data().indices;
    // The triangles that are sent keep their order, so that of two at the same depth the same one wins.
    _seenIndices.clear();
    bool leftOut = false;
    for (const MeshPiece& piece : mesh.pieces(submesh)) {
        if (!frustum.sees(piece.bounds)) {
            leftOut = true;
            continue;
        }
        const float margin = cull == CullMode::Off ? 0.0f : frustum.windingMargin(piece.bounds);
        const int end = piece.range.first + piece.range.count;
        for (int first = piece.range.first, triangle = 0; first < end; first += 3, ++triangle) {
            // The device would cull it, but only after shading its corners.
            if (cull != CullMode::Off && triangle < static_cast<int>(piece.planes.size()) &&
                culledWinding * frustum.winding(piece.planes[triangle]) > margin) {
                leftOut = true;
                continue;
            }
            _seenIndices.insert(_seenIndices.end(), indices.begin() + first,
                                indices.begin() + std::min(first + 3, end));
        }
    }
    if (!leftOut) {
        options.range = mesh.submesh(submesh);
    } else if (_seenIndices.empty()) {
        return;
    } else {
        options.indices = _seenIndices;
        options.range = IndexRange{0, static_cast<int>(_seenIndices.size())};
    }
    Graphics::drawMesh(mesh, material, objectToWorld, options);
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
