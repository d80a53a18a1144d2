#pragma once

#include "engine/render/gl/Device.h"

namespace tw {
struct MeshData;
}

namespace tw::gl {

/// A mesh on the device, uploaded again when it is bound after a change.
class MeshStorage {
public:
    /// Throws when an index or an attribute does not fit the positions.
    void bind(const MeshData& data);
    void markChanged() { _changed = true; }

private:
    void upload(const MeshData& data);

    Name _vertexArray{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    bool _changed = true;
};

/// Sets what a shader reads for the attributes that a mesh lacks: normals up, colours white.
void setDefaultAttributes();

} // namespace tw::gl
