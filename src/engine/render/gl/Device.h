#pragma once

#include <GLES3/gl3.h>

/// The only code that sees OpenGL: the device's copies of textures, meshes and shaders.
namespace tw::gl {

/// Changes with every attached context and is 0 while there is none.
int deviceGeneration();
void setDeviceAttached(bool attached);

/// The name of a GL object. It reads as 0 once the context that made it is gone, which makes its owner build it anew.
class Name {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind) : _kind(kind) {}
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { reset(); }

    GLuint get() const { return _generation == deviceGeneration() ? _name : 0; }
    GLuint create();
    void reset();

private:
    Kind _kind;
    GLuint _name = 0;
    int _generation = 0;
};

} // namespace tw::gl
