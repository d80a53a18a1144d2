#pragma once

#include "engine/ui/Graphic.h"

namespace tw {

/// Shows a texture as it is, outside the atlas: a camera's picture, or a pattern that repeats and scrolls.
class RawImage : public Graphic {
    TW_CLASS(RawImage, Graphic);

public:
    const Ptr<Texture>& texture() const { return _texture; }
    void setTexture(Ptr<Texture> texture);
    /// The part of the texture that fills the rectangle; the texture repeats beyond 0 to 1.
    Rect uvRect() const { return _uvRect; }
    void setUvRect(const Rect& uvRect);

    void setNativeSize();
    Ptr<Material> materialForDrawing() const override;

protected:
    void buildMesh(UiMesh& mesh, const RasterScale& scale) override;

private:
    Ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace tw
