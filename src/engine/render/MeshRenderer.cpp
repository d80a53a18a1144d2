/*
 * Gives a mesh renderer its template fields, its default material and its bounds in world space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_TABLE(MeshRenderer) {
    table.member("mesh", &MeshRenderer::_mesh, true);
    TW_MEMBERS(primitive);
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::whenCreated() {
    // Only an empty list is filled, so materials that are already set stay.
    if (sharedMaterials().empty()) {
        setSharedMaterial(Material::create("Tidewell/Lit"));
    }
}

Bounds MeshRenderer::bounds() const {
    return (mesh() ? mesh()->bounds() : Bounds()).transformed(transform()->localToWorld());
}

} // namespace tw
