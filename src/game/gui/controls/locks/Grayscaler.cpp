#include "game/gui/controls/locks/Grayscaler.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

namespace {

/// Of the grey shader and of the portraits': the share of the colour that is kept. Our grey shader has no scale of
/// its own; this one property serves both.
constexpr char kSaturation[] = "_Saturation";

bool isGray(const Image& image) {
    return image.material() && image.material()->shader() == GUIConstant::Materials::grayscale()->shader();
}

bool hasOwnPortraitMaterial(const Image& image) {
    const Ptr<Material> shared = GUIConstant::Materials::portrait();
    return image.material() && image.material() != shared && image.material()->shader() == shared->shader();
}

} // namespace

TW_STRUCT_FIELDS(Grayscaler::Settings, _grayScaleCoeff, _objects, _except);
TW_FIELDS(Grayscaler, settings);

// The cached materials are counted, so they go with the component once no image still draws with them; destroying
// them at once would leave those images with a dead material.

void Grayscaler::setGrayscaleMode(bool active, bool forceUpdate, bool includeChildGrayscalers) {
    if (active == _isActive && !forceUpdate) {
        return;
    }
    for (const Settings& setting : settings) {
        for (const Ref<SceneObject>& root : setting._objects) {
            for (const Ref<Image>& image : root ? root->getComponentsInChildren<Image>(true) : List<Ref<Image>>()) {
                if (covers(*image, setting, includeChildGrayscalers)) {
                    active ? turnGray(*image, setting._grayScaleCoeff) : restore(*image);
                }
            }
        }
    }
    _isActive = active;
}

bool Grayscaler::covers(const Image& image, const Settings& setting, bool includeChildGrayscalers) const {
    if (setting._except.any([&](const Ref<SceneObject>& root) { return root && image.object()->isChildOf(root); })) {
        return false;
    }
    const Ref<Grayscaler> nearest = image.getComponentInParent<Grayscaler>(true);
    return includeChildGrayscalers || !nearest || nearest->object() == object();
}

void Grayscaler::turnGray(Image& image, float strength) {
    if (hasOwnPortraitMaterial(image)) {
        image.material()->setFloat(kSaturation, strength);
    } else if (!image.material() || isGray(image)) {
        // Another material for another strength: the image's present one is shared.
        Ptr<Material>& material = _materialsCache[strength];
        if (!material) {
            material = GUIConstant::Materials::grayscale();
            if (strength != 0) {
                material = material->clone();
                material->setFloat(kSaturation, strength);
            }
        }
        image.setMaterial(material);
    }
}

void Grayscaler::restore(Image& image) {
    if (hasOwnPortraitMaterial(image)) {
        image.material()->setFloat(kSaturation, 1);
    } else if (isGray(image)) {
        image.setMaterial(nullptr);
    }
}

} // namespace tw
