/*
 * Builds each of three shared materials on first request and then hands back the same instance
 * until reset drops it.
 */
#include "engine/ui/draw/UiMaterials.h"

#include "engine/render/Material.h"

namespace tw::UiMaterials {
namespace {

Ptr<Material> atlasMaterial;
Ptr<Material> straightMaterial;
Ptr<Material> flatMaterial;

// Takes the slot by reference, so the new material stays in the namespace variable; shader and
// blend matter only while it is empty.
const Ptr<Material>& madeOnce(Ptr<Material>& material, std::string_view shader, BlendMode blend) {
    if (!material) {
        material = Material::create(shader);
        material->state.blend = blend;
    }
    return material;
}

} // namespace

const Ptr<Material>& atlas() {
    return madeOnce(atlasMaterial, "UI/Default", BlendMode::Premultiplied);
}

const Ptr<Material>& straight() {
    return madeOnce(straightMaterial, "UI/Default", BlendMode::Alpha);
}

const Ptr<Material>& flat() {
    return madeOnce(flatMaterial, "UI/Flat", BlendMode::Premultiplied);
}

// The getters return references to these variables, so one held across this call reads null until
// its getter runs again.
void reset() {
    flatMaterial.reset();
    atlasMaterial.reset();
    straightMaterial.reset();
}

} // namespace tw::UiMaterials
