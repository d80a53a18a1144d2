#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace tw {

/// How `fillAmount` reveals an image: from an edge, or round its centre starting at the top.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
TW_ENUM(FillMethod);

/// A sprite stretched over the rectangle, in nine slices when the sprite has borders; without a sprite, a plain
/// rectangle of the colour.
class Image : public Graphic, public ILayoutElement {
    TW_CLASS(Image, Graphic);

public:
    const Ptr<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ptr<Sprite> sprite);
    /// Shows the sprite as large as fits without distorting it.
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool preserve);
    FillMethod fillMethod() const { return _fillMethod; }
    void setFillMethod(FillMethod method);
    /// From 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);
    /// Shows only the ellipse inscribed in the rectangle: a square portrait inside a round frame.
    bool round() const { return _round; }
    void setRound(bool round);

    /// Gives the rectangle the sprite's own size.
    void setNativeSize();
    /// Makes ahead the pictures that drawing the image at `scale` times its canvas's own size will ask for, so that the
    /// frame that first shows it at that size does not pay for them; hidden, it is made at the size laid out. False,
    /// doing nothing, on an empty rectangle and on a canvas in the world, whose pixels follow the camera.
    bool prepareScaled(float scale);

    LayoutSizes layoutSizes(int axis) const override;

protected:
    void buildMesh(UiMesh& mesh, const RasterScale& scale) override;

private:
    TextureRegion picture(Vec2 pixels) const;
    void addStretched(UiMesh& mesh, const Rect& area, const TextureRegion& region, const RasterScale& scale) const;
    void addPlain(UiMesh& mesh, const Rect& area, const RasterScale& scale) const;
    void addSimple(UiMesh& mesh, const Rect& area, const RasterScale& scale) const;
    void addSliced(UiMesh& mesh, const Rect& area, const RasterScale& scale) const;

    Ptr<Sprite> _sprite;
    bool _preserveAspect = false;
    /// Off stretches a sprite that has borders like any other.
    bool _sliced = true;
    /// A factor on the thickness of the borders.
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    bool _round = false;
};

} // namespace tw
