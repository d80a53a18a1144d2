#include "engine/ui/draw/UiMaterials.h"

#include "engine/render/Material.h"

namespace tw::UiMaterials {
namespace {

Ptr<Material> atlasMaterial;
Ptr<Material> straightMaterial;

const Ptr<Material>& madeOnce(Ptr<Material>& material, BlendMode blend) {
    if (!material) {
        material = Material::create("UI/Default");
        material->state.blend = blend;
    }
    return material;
}

} // namespace

const Ptr<Material>& atlas() {
    return madeOnce(atlasMaterial, BlendMode::Premultiplied);
}

const Ptr<Material>& straight() {
    return madeOnce(straightMaterial, BlendMode::Alpha);
}

void reset() {
    atlasMaterial.reset();
    straightMaterial.reset();
}

} // namespace tw::UiMaterials
