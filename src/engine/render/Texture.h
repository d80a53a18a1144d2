#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace tw {

namespace gl {
class TextureStorage;
}

enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders can sample. It reaches the graphics device on first use, so it can be made without one.
class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap);
    ~Texture() override;

    /// One white texel: what an unset sampler reads.
    static const Ptr<Texture>& white();

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// The pixels that the texture was given; empty for a render texture.
    const Bitmap& bitmap() const { return _bitmap; }
    void setBitmap(Bitmap bitmap);
    /// Overwrites a part of the picture; only the rows that changed are uploaded again.
    void paste(const Bitmap& patch, int x, int y);

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;

    /// The device's copy, for the engine's own use.
    gl::TextureStorage& storage() const { return *_storage; }

protected:
    Texture(int width, int height);

private:
    int _width;
    int _height;
    Bitmap _bitmap;
    std::unique_ptr<gl::TextureStorage> _storage;
};

} // namespace tw
