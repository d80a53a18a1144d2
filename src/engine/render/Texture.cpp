/*
 * Keeps a picture's pixels and size on the CPU and only tells the storage what has become
 * outdated: everything after a new bitmap, or a range of rows after a paste.
 */
#include "engine/render/Texture.h"

#include "engine/render/gl/TextureStorage.h"

namespace tw {

// Delegates first so that the storage exists by the time `setBitmap` marks it.
Texture::Texture(Bitmap bitmap) : Texture(0, 0) {
    setBitmap(std::move(bitmap));
}

Texture::Texture(int width, int height)
    : _width(width), _height(height), _storage(std::make_unique<gl::TextureStorage>()) {}

Texture::~Texture() = default;

const Ptr<Texture>& Texture::white() {
    static const Ptr<Texture> texture = make<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return texture;
}

void Texture::setBitmap(Bitmap bitmap) {
    _bitmap = std::move(bitmap);
    _width = _bitmap.width();
    _height = _bitmap.height();
    _storage->markResized();
}

void Texture::paste(const Bitmap& patch, int x, int y) {
    _bitmap.paste(patch, x, y);
    if (!patch.empty()) {
        _storage->markRowsChanged(y, patch.height());
    }
}

} // namespace tw
