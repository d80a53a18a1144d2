/*
 * Holds the triangles of a mesh and works out what culling and skinning ask about them. Bounds,
 * pieces and the one-bone test are computed on first request and cached; `edit` drops them all and
 * marks the storage as changed. Writing through an old reference from `edit` after one of them was
 * asked for would therefore leave it stale.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/MeshStorage.h"

#include <algorithm>
#include <array>

namespace tw {

void MeshData::clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    uvs2.clear();
    tangents.clear();
    boneIndices.clear();
    boneWeights.clear();
    indices.clear();
    submeshes.clear();
}

void MeshData::addQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::recalculateNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // `at` checks all three indices here, before they are used unchecked on `normals`, which
        // has the same size.
        const Vec3 first = positions.at(indices[i]);
        const Vec3 normal = Vec3::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Normalised before adding, so a large triangle counts no more than a small one.
            normals[indices[i + corner]] += normal.normalized();
        }
    }
    for (Vec3& normal : normals) {
        // A vertex that no triangle uses, or whose normals cancel out, points up instead of having
        // no direction.
        normal = normal == Vec3::zero() ? Vec3::up() : normal.normalized();
    }
}

Mesh::Mesh(MeshData data) : _data(std::move(data)), _storage(std::make_unique<gl::MeshStorage>()) {}

Mesh::~Mesh() = default;

MeshData& Mesh::edit() {
    _bounds.reset();
    _pieces.clear();
    _oneBonePerVertex.reset();
    _storage->markChanged();
    return _data;
}

int Mesh::submeshCount() const {
    return _data.submeshes.empty() ? 1 : static_cast<int>(_data.submeshes.size());
}

IndexRange Mesh::submesh(int index) const {
    if (_data.submeshes.empty() && index == 0) {
        return {0, static_cast<int>(_data.indices.size())};
    }
    // Throws for an index that is out of range.
    return _data.submeshes.at(index);
}

const Bounds& Mesh::bounds() const {
    if (!_bounds) {
        Vec3 low = _data.positions.empty() ? Vec3() : _data.positions.front();
        Vec3 high = low;
        for (const Vec3& position : _data.positions) {
            low = Vec3::min(low, position);
            high = Vec3::max(high, position);
        }
        _bounds = Bounds::fromMinMax(low, high);
    }
    return *_bounds;
}

// The reference holds until the next `edit`, or until a call for a higher submesh makes the cache
// grow and move.
const std::vector<MeshPiece>& Mesh::pieces(int submesh) const {
    // Comes first so that a bad index throws before the cache is resized by it.
    const IndexRange whole = this->submesh(submesh);
    _pieces.resize(std::max(_pieces.size(), static_cast<std::size_t>(submesh) + 1));
    std::optional<std::vector<MeshPiece>>& pieces = _pieces[submesh];
    if (!pieces) {
        pieces = cutIntoPieces(whole);
    }
    return *pieces;
}

std::vector<MeshPiece> Mesh::cutIntoPieces(IndexRange whole) const {
    std::vector<MeshPiece> pieces;
    // A full piece has 3 * 64 = 192 indices. A submesh of 500 is cut into 192, 192 and 116; the
    // last holds 38 triangles and two spare indices.
    for (int first = whole.first; first < whole.first + whole.count; first += 3 * kPieceTriangles) {
        MeshPiece& piece = pieces.emplace_back();
        piece.range = {first, std::min(3 * kPieceTriangles, whole.first + whole.count - first)};
        piece.bounds = boundsOf(piece.range);
        // Indices short of a whole triangle draw nothing, but they stay in the draw.
        for (int corner = first; corner + 2 < first + piece.range.count; corner += 3) {
            // A triangle without a plane gets an all-zero one, so that `planes` keeps one entry
            // per triangle, in order.
            piece.planes.push_back(planeOf(corner).value_or(Vec4()));
        }
    }
    return pieces;
}

std::optional<Vec4> Mesh::planeOf(int firstIndex) const {
    std::array<Vec3, 3> corners;
    for (int corner = 0; corner < 3; ++corner) {
        // An index past the vertices is the draw's to report.
        const std::uint32_t vertex = _data.indices.at(firstIndex + corner);
        if (vertex >= _data.positions.size()) {
            return std::nullopt;
        }
        corners[corner] = _data.positions[vertex];
    }
    const Vec3 area = Vec3::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = area.length();
    // Written this way round so that a NaN length is turned away as well as zero.
    if (!(length > 0)) {
        return std::nullopt;
    }
    const Vec3 normal = area / length;
    // For each point p of the plane, dot(normal, p) equals w. Corners (0, 0, 5), (0, 1, 5), (1, 0,
    // 5) give the normal (0, 0, -1) and w = -5.
    return Vec4(normal, Vec3::dot(normal, corners[0]));
}

Bounds Mesh::boundsOf(IndexRange range) const {
    std::optional<std::pair<Vec3, Vec3>> corners;
    for (int index = range.first; index < range.first + range.count; ++index) {
        const std::uint32_t vertex = _data.indices.at(index);
        if (vertex < _data.positions.size()) {
            const Vec3 position = _data.positions[vertex];
            corners = corners ? std::pair(Vec3::min(corners->first, position), Vec3::max(corners->second, position))
                              : std::pair(position, position);
        }
    }
    // When no index has a vertex, the box of the whole mesh stands in.
    return corners ? Bounds::fromMinMax(corners->first, corners->second) : bounds();
}

bool Mesh::followsOneBonePerVertex() const {
    if (!_oneBonePerVertex) {
        const std::vector<Vec4>& weights = _data.boneWeights;
        // A mesh without weights, or with too few or too many for its vertices, does not qualify.
        _oneBonePerVertex = weights.size() == _data.positions.size() && !weights.empty() &&
                            std::all_of(weights.begin(), weights.end(), [](const Vec4& weight) {
                                return weight.y == 0 && weight.z == 0 && weight.w == 0;
                            });
    }
    return *_oneBonePerVertex;
}

} // namespace tw
