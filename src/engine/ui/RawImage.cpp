/*
 * Draws a single quad of the texture, or of plain white when there is none.
 */
#include "engine/ui/RawImage.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/UiMaterials.h"

namespace tw {

TW_FIELDS(RawImage, _texture, _uvRect);

void RawImage::setTexture(Ptr<Texture> texture) {
    _texture = std::move(texture);
    markMeshDirty();
}

void RawImage::setUvRect(const Rect& uvRect) {
    _uvRect = uvRect;
    markMeshDirty();
}

void RawImage::setNativeSize() {
    if (_texture) {
        // A 256 by 128 texture with a uvRect of size 0.5 by 1 gives 128 by 128.
        rectTransform()->setSize(Vec2(float(_texture->width()), float(_texture->height())) * _uvRect.size());
    }
}

Ptr<Material> RawImage::materialForDrawing() const {
    return material() ? material() : UiMaterials::straight();
}

void RawImage::buildMesh(UiMesh& mesh, const RasterScale&) {
    const Rect whole(0, 0, 1, 1);
    // True once uvRect reaches outside 0 to 1. The wrap mode belongs to the texture, so other
    // users of it repeat too.
    if (_texture && whole.united(_uvRect) != whole) {
        _texture->wrap = TextureWrap::Repeat;
    }
    mesh.add(rectTransform()->rect(), {_texture ? _texture : Texture::white(), _uvRect}, color());
}

} // namespace tw
