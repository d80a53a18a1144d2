#pragma once

#include "engine/render/Texture.h"

namespace tw {

namespace gl {
class Framebuffer;
}

/// A texture that cameras and full-screen passes draw into.
class RenderTexture : public Texture {
public:
    /// More than one sample smooths edges, as far as the device can.
    RenderTexture(int width, int height, bool hasDepth = false, int samples = 1);
    ~RenderTexture() override;

    /// A colour-only texture from a pool, with whatever it last held. Give it back with `releaseTemporary`.
    static Ptr<RenderTexture> getTemporary(int width, int height);
    static void releaseTemporary(Ptr<RenderTexture> texture);
    /// Frees the pooled textures that nobody took since the last call.
    static void trimPool();

    int samples() const { return _samples; }
    /// The depth buffer, to be sampled; empty without one.
    const Ptr<Texture>& depthTexture() const { return _depth; }
    /// False until something was drawn into it, and again once the device has lost it.
    bool isCreated() const;

    gl::Framebuffer& framebuffer() const { return *_framebuffer; }

    /// Whether a multisampled texture's depth is resolved with its colour, for a pass that samples it: without one, the
    /// resolve of the depth costs a pass over every pixel for nothing.
    bool resolvesDepth = true;

private:
    int _samples;
    Ptr<Texture> _depth;
    std::unique_ptr<gl::Framebuffer> _framebuffer;
};

} // namespace tw
