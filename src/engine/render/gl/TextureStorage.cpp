/*
 * Keeps one GL texture in step with its `Texture`. Changes are only noted when they happen; `bind`
 * does the work, creating the texture if there is none, then sending changed rows, rebuilding
 * mipmaps and setting filters. The last three act on whatever the active unit holds, so the
 * texture is bound first.
 */
#include "engine/render/gl/TextureStorage.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace tw::gl {

GLuint TextureStorage::bind(const Texture& texture) {
    if (_name.get() == 0) {
        allocate(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, _name.get());
    }
    uploadChangedRows(texture);
    applySampling(texture);
    return _name.get();
}

void TextureStorage::markRowsChanged(int first, int count) {
    // One range covers all changes: rows 2 to 4 and then row 10 make [2, 11), so the rows between
    // are sent too. An empty range is replaced, not joined.
    const bool clean = _changedBegin == _changedEnd;
    _changedBegin = clean ? first : std::min(_changedBegin, first);
    _changedEnd = clean ? first + count : std::max(_changedEnd, first + count);
}

void TextureStorage::allocate(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name.create());
    if (isDepth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    _changedBegin = 0;
    _changedEnd = texture.bitmap().height();
    // Zero is no GL filter or wrap mode, so `applySampling` sets both on the new texture.
    _minFilter = 0;
    _wrap = 0;
}

void TextureStorage::uploadChangedRows(const Texture& texture) {
    if (_changedBegin < _changedEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedBegin, texture.width(), _changedEnd - _changedBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &texture.bitmap().at(0, _changedBegin));
        _changedBegin = _changedEnd = 0;
        _hasMipmaps = false;
    }
    if (texture.mipmaps && !_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
    }
}

void TextureStorage::applySampling(const Texture& texture) {
    const GLint magFilter = isDepth || texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // The nearest level only: blending two levels doubles a software rasteriser's work.
    const GLint mipFilter = magFilter == GL_LINEAR ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint minFilter = texture.mipmaps ? mipFilter : magFilter;
    // Comparing the minifying filter is enough, as each of its four values goes with one
    // magnifying filter.
    if (minFilter != _minFilter) {
        _minFilter = minFilter;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    }
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (wrap != _wrap) {
        _wrap = wrap;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

} // namespace tw::gl
