/*
 * Uploads a mesh into one vertex buffer, with the attributes one after another, and one index
 * buffer, both recorded in a vertex array. Data is checked and sent only when marked as changed or
 * when the context is new; otherwise `bind` just selects the vertex array. A caller can also
 * supply its own indices for a draw, and the next plain `bind` puts the mesh's own back.
 */
#include "engine/render/gl/MeshStorage.h"

#include "engine/render/Mesh.h"

#include <array>

namespace tw::gl {

namespace {

constexpr GLuint kNormalLocation = 1;
constexpr GLuint kColorLocation = 2;

struct Attribute {
    // Only borrows the vector's memory. The component count follows from the element size: three
    // floats take 12 bytes, and 12 / 4 = 3; for bytes the size is the count.
    template <class T>
    Attribute(const std::vector<T>& values, GLenum componentType = GL_FLOAT)
        : data(values.data()),
          count(values.size()),
          bytes(static_cast<GLsizeiptr>(values.size() * sizeof(T))),
          components(static_cast<GLint>(componentType == GL_FLOAT ? sizeof(T) / sizeof(float) : sizeof(T))),
          type(componentType) {}

    const void* data;
    std::size_t count;
    GLsizeiptr bytes;
    GLint components;
    GLenum type;
};

/// In the order of the locations that the shaders declare.
std::array<Attribute, 8> attributesOf(const MeshData& data) {
    return {data.positions,   data.normals,    Attribute(data.colors, GL_UNSIGNED_BYTE),
            data.uvs,         data.uvs2,       data.tangents,
            data.boneIndices, data.boneWeights};
}

/// The driver would read past the buffers instead.
void check(const MeshData& data) {
    const std::size_t vertexCount = data.positions.size();
    for (const Attribute& attribute : attributesOf(data)) {
        // An empty attribute is allowed, since `upload` disables its array.
        if (attribute.count != 0 && attribute.count != vertexCount) {
            throw Error("A mesh attribute has not one value for each position");
        }
    }
    for (const std::uint32_t index : data.indices) {
        if (index >= vertexCount) {
            throw Error("A mesh index names no vertex");
        }
    }
}

} // namespace

// Gives the values that a shader reads where a mesh has no normals or colours: straight up and
// white. They belong to the context, not to a vertex array, so a new context needs them set again.
void setDefaultAttributes() {
    glVertexAttrib3f(kNormalLocation, 0, 1, 0);
    glVertexAttrib4f(kColorLocation, 1, 1, 1, 1);
}

void MeshStorage::bind(const MeshData& data) {
    // The name reads as 0 on first use and after a change of context. The new buffers are empty,
    // so an upload is forced.
    if (_vertexArray.get() == 0) {
        _vertexArray.create();
        _vertices.create();
        _indices.create();
        _changed = true;
    }
    glBindVertexArray(_vertexArray.get());
    if (_changed) {
        check(data);
        upload(data);
        // Cleared last: if `check` throws, the mesh stays marked and the next `bind` checks it
        // again.
        _changed = false;
    } else if (_holdsViewIndices) {
        // The vertex array remembers its index buffer, so the one from the last draw with separate
        // indices would still be in place. `upload` binds the right one itself.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.get());
    }
    _holdsViewIndices = false;
}

void MeshStorage::bind(const MeshData& data, std::span<const std::uint32_t> indices) {
    bind(data);
    if (_viewIndices.get() == 0) {
        _viewIndices.create();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _viewIndices.get());
    // A new store each time, so that the device never waits for a draw that still reads the last one.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    _holdsViewIndices = true;
}

void MeshStorage::upload(const MeshData& data) {
    const auto attributes = attributesOf(data);
    GLsizeiptr total = 0;
    for (const Attribute& attribute : attributes) {
        total += attribute.bytes;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.get());
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

    GLintptr offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        if (attribute.count == 0) {
            // An earlier upload may have enabled this location; left on, it would still point at
            // old offsets.
            glDisableVertexAttribArray(location);
            continue;
        }
        // Four vertices with three-float positions and normals put the positions at byte 0 and the
        // normals at 48.
        glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.bytes, attribute.data);
        glEnableVertexAttribArray(location);
        // Values that are not floats are normalised, so a byte of 255 reaches the shader as 1. The
        // stride of 0 means tightly packed.
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT, 0,
                              reinterpret_cast<const void*>(offset));
        offset += attribute.bytes;
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_DYNAMIC_DRAW);
}

} // namespace tw::gl
