/*
 * Builds a distance map from the land meshes that cross the water level and hands it to the sea's
 * own material. A sea with a painted shore map is left as it is.
 */
#include "game/graphics/ocean/ShoremapBaker.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Waterline.h"
#include "engine/scene/Transform.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/graphics/ocean/PlaneOcean.h"

namespace tw {

namespace {

// Meshes on the water and interface layers, hosted ones, those drawn from the sky's queue onwards
// and anything under a `Buoyancy` do not count as land.
bool isLand(const MeshRenderer& renderer) {
    const int layer = renderer.object()->layer();
    const Ptr<Material> material = renderer.sharedMaterial();
    return renderer.mesh() && layer != Layers::kWater && layer != Layers::kUI && !renderer.isHosted() && material &&
           material->state.queue < RenderQueue::kSky && !renderer.getComponentInParent<Buoyancy>();
}

} // namespace

TW_FIELDS(ShoremapBaker, shallowsWidth, resolution, bake);

void ShoremapBaker::bake() {
    const Ref<PlaneOcean> ocean = getComponent<PlaneOcean>();
    if (ocean && ocean->shoremapSettings.shoremap) {
        return;
    }
    // The height of this object is the water level, and the meshes are added in world space to
    // match it.
    Waterline waterline(transform()->position().y);
    for (const Ref<MeshRenderer>& renderer : SceneObject::findAllOfType<MeshRenderer>()) {
        if (isLand(*renderer)) {
            waterline.add(*renderer->mesh(), renderer->transform()->localToWorld());
        }
    }
    const Waterline::DistanceMap map = waterline.distanceMap(shallowsWidth, resolution);
    const Ptr<Material> water = getComponent<Renderer>()->material();
    water->setTexture("_ShoreTex", make<Texture>(map.pixels));
    // The same layout as in `PlaneOcean`: the corner's x and z, then the size along each.
    water->setVector("_ShoreTexWorldUV", {map.area.x, map.area.y, map.area.width, map.area.height});
}

} // namespace tw
