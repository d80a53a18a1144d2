/*
 * Reaches the picture through `image()` alone, which searches the descendants on first use and
 * keeps what it finds. Availability has no field of its own: it is written to and read from the
 * image's colour.
 */
#include "game/gui/controls/images/ImageWidget.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(ImageWidget) {
    TW_OPTIONAL(imageObject);
}

Ref<Image> ImageWidget::image() {
    if (!imageObject) {
        imageObject = SceneUtils::findChildRecursive<Image>(object(), imageGOName());
    }
    return imageObject;
}

std::string ImageWidget::imageName() {
    return image()->sprite() ? image()->sprite()->name() : std::string();
}

void ImageWidget::setImageName(const std::string& name) {
    if (const Ptr<Sprite> sprite = getSprite(name)) {
        image()->setSprite(sprite);
    }
}

Ptr<Sprite> ImageWidget::getSprite(const std::string& spriteName) const {
    return GUIUtils::getBundledSprite(spritesFolder(), spriteName);
}

bool ImageWidget::isAvailable() {
    // An exact match, so any other tint set on the image also reads as unavailable.
    return image()->color() == Color::white();
}

void ImageWidget::setIsAvailable(bool available) {
    image()->setColor(available ? Color::white() : Color::gray().withAlpha(0.5f));
}

} // namespace tw
