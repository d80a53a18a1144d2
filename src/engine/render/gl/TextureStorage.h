#pragma once

#include "engine/render/gl/Device.h"

namespace tw {
class Texture;
}

namespace tw::gl {

/// A texture on the device, brought up to date whenever it is bound.
class TextureStorage {
public:
    /// Binds to the active texture unit.
    GLuint bind(const Texture& texture);
    void markRowsChanged(int first, int count);
    void markResized() { _name.reset(); }

    bool isDepth = false;

private:
    void allocate(const Texture& texture);
    void uploadChangedRows(const Texture& texture);
    void applySampling(const Texture& texture);

    Name _name{Name::Kind::Texture};
    int _changedBegin = 0;
    int _changedEnd = 0;
    bool _hasMipmaps = false;
    GLint _minFilter = 0;
    GLint _wrap = 0;
};

} // namespace tw::gl
