#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

namespace gl {
class MeshStorage;
}

/// A run of a mesh's indices.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// A run of a submesh's triangles that lie near each other in the mesh's order, the box round them, and the plane of
/// each triangle (see `Frustum::winding`), by which a view that sees them all from behind need not send them.
struct MeshPiece {
    IndexRange range;
    Bounds bounds;
    std::vector<Vec4> planes;
};

/// Offsets that a weight of 100 adds to every vertex. `normals` may be empty.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// The triangles of a mesh. An attribute has one entry per position, or none: a mesh without colours is white.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uvs2;
    std::vector<Vec4> tangents;
    std::vector<Vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    /// Three to a triangle, clockwise seen from the front.
    std::vector<std::uint32_t> indices;
    /// One per material; none means a single one of all indices.
    std::vector<IndexRange> submeshes;

    /// Empties everything but keeps the memory, for a mesh that is refilled often.
    void clear();
    /// Two triangles over four corners that run clockwise.
    void addQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Each vertex gets the mean normal of the triangles that use it.
    void recalculateNormals();
};

/// Geometry to draw, from a model or made in code. It may be changed as often as needed.
class Mesh : public Asset {
public:
    static constexpr int kMaxBones = 64;
    static constexpr int kPieceTriangles = 64;

    explicit Mesh(MeshData data = {});
    ~Mesh() override;

    const MeshData& data() const { return _data; }
    /// Marks the mesh as changed, so ask again for each change instead of keeping the reference.
    MeshData& edit();

    int vertexCount() const { return static_cast<int>(_data.positions.size()); }
    int submeshCount() const;
    IndexRange submesh(int index) const;
    const Bounds& bounds() const;
    /// The submesh in runs of at most `kPieceTriangles` triangles, in order: what a view cannot see of a large mesh
    /// need not be sent.
    const std::vector<MeshPiece>& pieces(int submesh) const;
    /// Whether every vertex has bones and the weights after its first are all zero, as in rigid models: its skinning
    /// then reads one bone, which gives the very same positions as reading four.
    bool followsOneBonePerVertex() const;

    /// For each bone, from the mesh's space to the bone's in the rest pose.
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;

    gl::MeshStorage& storage() const { return *_storage; }

private:
    std::vector<MeshPiece> cutIntoPieces(IndexRange whole) const;
    /// Of the triangle whose corners start there; none when it has no area or a corner is missing.
    std::optional<Vec4> planeOf(int firstIndex) const;
    Bounds boundsOf(IndexRange range) const;

    MeshData _data;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::optional<std::vector<MeshPiece>>> _pieces;
    mutable std::optional<bool> _oneBonePerVertex;
    std::unique_ptr<gl::MeshStorage> _storage;
};

} // namespace tw
