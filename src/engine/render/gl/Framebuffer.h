#pragma once

#include "engine/render/gl/Device.h"

namespace tw {
class RenderTexture;
}

namespace tw::gl {

/// What draws into a render texture. With several samples it draws aside, and `resolve` fills the textures.
class Framebuffer {
public:
    void bind(const RenderTexture& texture);
    /// Leaves the framebuffer of the textures bound.
    void resolve(const RenderTexture& texture);
    bool isCreated() const { return _textures.get() != 0; }

private:
    void attachTextures(const RenderTexture& texture);
    void attachSampleBuffers(const RenderTexture& texture);

    Name _textures{Name::Kind::Framebuffer};
    Name _multisampled{Name::Kind::Framebuffer};
    Name _colorSamples{Name::Kind::Renderbuffer};
    Name _depthSamples{Name::Kind::Renderbuffer};
};

} // namespace tw::gl
