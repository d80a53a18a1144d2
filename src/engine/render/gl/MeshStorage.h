#pragma once

#include "engine/render/gl/Device.h"

#include <cstdint>
#include <span>

namespace tw {
struct MeshData;
}

namespace tw::gl {

/// A mesh on the device, uploaded again when it is bound after a change.
class MeshStorage {
public:
    /// Throws when an index or an attribute does not fit the positions.
    void bind(const MeshData& data);
    /// Binds the mesh to be drawn with other indices, which must come from its own: those of the triangles that one
    /// view needs.
    void bind(const MeshData& data, std::span<const std::uint32_t> indices);
    void markChanged() { _changed = true; }

private:
    void upload(const MeshData& data);

    Name _vertexArray{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    Name _viewIndices{Name::Kind::Buffer};
    bool _changed = true;
    /// The vertex array holds the view's indices in place of the mesh's.
    bool _holdsViewIndices = false;
};

/// Sets what a shader reads for the attributes that a mesh lacks: normals up, colours white.
void setDefaultAttributes();

} // namespace tw::gl
