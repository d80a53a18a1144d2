#include "engine/render/Mesh.h"

#include "engine/render/gl/MeshStorage.h"

#include <algorithm>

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
        const Vec3 first = positions.at(indices[i]);
        const Vec3 normal = Vec3::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            normals[indices[i + corner]] += normal.normalized();
        }
    }
    for (Vec3& normal : normals) {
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

const std::vector<MeshPiece>& Mesh::pieces(int submesh) const {
    const IndexRange whole = this->submesh(submesh);
    _pieces.resize(std::max(_pieces.size(), static_cast<std::size_t>(submesh) + 1));
    std::optional<std::vector<MeshPiece>>& pieces = _pieces[submesh];
    if (!pieces) {
        pieces.emplace();
        constexpr int kPieceIndices = 3 * kPieceTriangles;
        for (int first = whole.first; first < whole.first + whole.count; first += kPieceIndices) {
            const int count = std::min(kPieceIndices, whole.first + whole.count - first);
            std::optional<std::pair<Vec3, Vec3>> corners;
            for (int index = first; index < first + count; ++index) {
                // An index past the vertices is the draw's to report.
                const std::uint32_t vertex = _data.indices.at(index);
                if (vertex < _data.positions.size()) {
                    const Vec3 position = _data.positions[vertex];
                    corners = corners
                                  ? std::pair(Vec3::min(corners->first, position), Vec3::max(corners->second, position))
                                  : std::pair(position, position);
                }
            }
            const Bounds box = corners ? Bounds::fromMinMax(corners->first, corners->second) : bounds();
            pieces->push_back({{first, count}, box});
        }
    }
    return *pieces;
}

bool Mesh::followsOneBonePerVertex() const {
    if (!_oneBonePerVertex) {
        const std::vector<Vec4>& weights = _data.boneWeights;
        _oneBonePerVertex = weights.size() == _data.positions.size() && !weights.empty() &&
                            std::all_of(weights.begin(), weights.end(), [](const Vec4& weight) {
                                return weight.y == 0 && weight.z == 0 && weight.w == 0;
                            });
    }
    return *_oneBonePerVertex;
}

} // namespace tw
