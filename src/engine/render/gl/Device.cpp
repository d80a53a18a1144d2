/*
 * Ties each GL name to the context it was made in by stamping it with a generation number. When
 * the generation moves on, old names read as 0 without anyone visiting them, and their owners
 * create new ones at the next use.
 */
#include "engine/render/gl/Device.h"

namespace tw::gl {

namespace {

int attachedCount = 0;
int generation = 0;

} // namespace

int deviceGeneration() {
    return generation;
}

void setDeviceAttached(bool attached) {
    // The count survives a detach, so attaching, detaching and attaching again gives 1, 0, 2, and
    // names from the first context do not match the second.
    generation = attached ? ++attachedCount : 0;
}

GLuint Name::create() {
    reset();
    _generation = generation;
    switch (_kind) {
    case Kind::Texture:
        glGenTextures(1, &_name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &_name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_name);
        break;
    case Kind::Program:
        _name = glCreateProgram();
        break;
    }
    return _name;
}

void Name::reset() {
    // Yields 0 for a name from a lost context. Deleting that number now could destroy an unrelated
    // object of the current context.
    const GLuint name = get();
    _name = 0;
    if (name == 0) {
        return;
    }
    switch (_kind) {
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

} // namespace tw::gl
