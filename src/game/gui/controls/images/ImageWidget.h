#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class Sprite;

/// The base of views whose picture comes, by name, from a sprite folder of the bundles.
class ImageWidget : public GUIView {
    TW_CLASS(ImageWidget, GUIView);

    /// `imageObject`, or else the descendant named `imageGOName`.
    virtual Ref<Image> image();
    /// Empty without a sprite.
    virtual std::string imageName();
    /// A name without a sprite leaves the picture as it is.
    virtual void setImageName(const std::string& name);
    Ptr<Sprite> getSprite(const std::string& spriteName) const;

    bool isAvailable();
    void setIsAvailable(bool available);

protected:
    virtual std::string spritesFolder() const = 0;
    virtual std::string imageGOName() const { return {}; }

    Ref<Image> imageObject;
};

} // namespace tw
