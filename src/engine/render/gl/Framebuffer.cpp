/*
 * Creates its GL objects at the first `bind`, and again after the context has changed. If more
 * than one sample is available, drawing goes to multisampled renderbuffers and `resolve` must
 * follow before the textures hold the picture. Otherwise drawing goes straight into the textures
 * and `resolve` does nothing.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/TextureStorage.h"

#include <algorithm>

namespace tw::gl {

void Framebuffer::bind(const RenderTexture& texture) {
    if (!isCreated()) {
        attachTextures(texture);
        attachSampleBuffers(texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.get() != 0 ? _multisampled.get() : _textures.get());
}

void Framebuffer::resolve(const RenderTexture& texture) {
    if (_multisampled.get() == 0) {
        return;
    }
    const int width = texture.width();
    const int height = texture.height();
    // Depth is copied only when there is a texture to receive it and the render texture asks for
    // it.
    const GLbitfield buffers =
        GL_COLOR_BUFFER_BIT | (texture.depthTexture() && texture.resolvesDepth ? GL_DEPTH_BUFFER_BIT : 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textures.get());
    // Both rectangles are the same and the filter is nearest, as GL demands when it resolves
    // samples or copies depth.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.get());
}

void Framebuffer::attachTextures(const RenderTexture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.storage().bind(texture), 0);
    if (const Ptr<Texture>& depth = texture.depthTexture()) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->storage().bind(*depth), 0);
    }
}

void Framebuffer::attachSampleBuffers(const RenderTexture& texture) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 8 samples on a device that offers 4 gets 4.
    const int samples = std::min(texture.samples(), maxSamples);
    // `_multisampled` then keeps the name 0, by which `bind` and `resolve` tell that the textures
    // are drawn to directly.
    if (samples <= 1) {
        return;
    }
    const auto attach = [&](Name& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.create());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, texture.width(), texture.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.get());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.create());
    // GL resolves samples only between buffers of the same format, so the formats here must agree
    // with those of the textures.
    attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (texture.depthTexture()) {
        attach(_depthSamples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
}

} // namespace tw::gl
