/*
 * Builds textures that can be drawn into, each owning a framebuffer and, on request, a depth
 * texture. Colour-only ones are recycled through one process-wide pool: `getTemporary` takes an
 * entry out or makes a new texture, and `releaseTemporary` puts it back. An entry counts as used
 * when it comes back, so it outlives the first `trimPool` and goes at the second.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/TextureStorage.h"

#include <algorithm>

namespace tw {

namespace {

class DepthTexture : public Texture {
public:
    DepthTexture(int width, int height) : Texture(width, height) { storage().isDepth = true; }
};

struct Pooled {
    Ptr<RenderTexture> texture;
    bool usedSinceTrim = true;
};

std::vector<Pooled>& pool() {
    static std::vector<Pooled> textures;
    return textures;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, bool hasDepth, int samples)
    : Texture(std::max(width, 1), std::max(height, 1)),
      _samples(samples),
      _framebuffer(std::make_unique<gl::Framebuffer>()) {
    if (hasDepth) {
        // Takes the size from the base, where it is already raised to at least 1.
        _depth = make<DepthTexture>(this->width(), this->height());
    }
}

// Defined here because the `unique_ptr` needs the complete `gl::Framebuffer` to delete it.
RenderTexture::~RenderTexture() = default;

bool RenderTexture::isCreated() const {
    return _framebuffer->isCreated();
}

Ptr<RenderTexture> RenderTexture::getTemporary(int width, int height) {
    const auto found = std::find_if(pool().begin(), pool().end(), [&](const Pooled& pooled) {
        return pooled.texture->width() == width && pooled.texture->height() == height;
    });
    if (found == pool().end()) {
        return make<RenderTexture>(width, height);
    }
    Ptr<RenderTexture> texture = std::move(found->texture);
    pool().erase(found);
    return texture;
}

void RenderTexture::releaseTemporary(Ptr<RenderTexture> texture) {
    if (texture) {
        pool().push_back({std::move(texture)});
    }
}

void RenderTexture::trimPool() {
    std::erase_if(pool(), [](const Pooled& pooled) { return !pooled.usedSinceTrim; });
    for (Pooled& pooled : pool()) {
        pooled.usedSinceTrim = false;
    }
}

} // namespace tw
