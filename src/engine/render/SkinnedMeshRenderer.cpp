/*
 * Poses a mesh for drawing in two independent steps: bone matrices are collected anew for each
 * rasterized draw, while blend shapes are added on the CPU into a private copy of the mesh. That
 * copy is rebuilt only when the weights differ from those it was made with. The shared mesh itself
 * is never changed.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

// The weight at which a shape's offsets apply in full; a weight of 50 adds half of them.
constexpr float kFullWeight = 100;
/// How far a pose may carry vertices beyond the bones, or beyond the rest shape, as a share of the mesh's size.
constexpr float kPoseMargin = 0.5f;

void addWeighted(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float weight) {
    // Stops at the shorter list, so a shape without offsets for normals leaves the normals as they
    // are.
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) {
        values[i] += offsets[i] * weight;
    }
}

} // namespace

TW_TABLE(SkinnedMeshRenderer) {
    table.member("mesh", &SkinnedMeshRenderer::_mesh, true);
    table.member("blendShapeWeights", &SkinnedMeshRenderer::_weights);
    TW_MEMBERS(bones);
}

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::setMesh(Ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The copy was made from the previous mesh's data, and equal weights alone would let
    // `blendedMesh` go on returning it.
    _blended.reset();
}

void SkinnedMeshRenderer::checkBlendShape(int index) const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends. A
    // mesh must be set.
    if (static_cast<std::size_t>(index) >= _mesh->blendShapes.size()) {
        throw Error(format("The mesh '{0}' has no blend shape {1}", _mesh->name(), index));
    }
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    checkBlendShape(index);
    // The list may be shorter than the mesh's list of shapes; a weight that is absent counts as 0.
    return _weights.hasIndex(index) ? _weights[index] : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    checkBlendShape(index);
    _weights.resize(_mesh->blendShapes.size());
    _weights[index] = weight;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Bounds rest = _mesh ? _mesh->bounds() : Bounds();
    Bounds box = rest.transformed(transform()->localToWorld());
    if (_mesh && !bones.empty() && bones.front() && !_mesh->bindPoses.empty()) {
        // Places the rest box where the first bone carries it, then grows it to reach the other
        // bones. A missing bone offers the box's own centre, which adds nothing.
        box = rest.transformed(bones.front()->localToWorld() * _mesh->bindPoses.front());
        for (const Ref<Transform>& bone : bones) {
            box.encapsulate(bone ? bone->position() : box.center);
        }
    }
    // A box of size (3, 4, 0) has a diagonal of 5, so each axis grows by 2.5.
    box.size += Vec3::one() * (box.size.length() * kPoseMargin);
    return box;
}

const Mesh* SkinnedMeshRenderer::prepare(const RenderView&, Mat4& objectToWorld, DrawOptions& options) {
    if (!Graphics::isRasterizing()) {
        return _mesh.get();
    }
    _boneMatrices.clear();
    for (std::size_t i = 0; i < _mesh->bindPoses.size() && !bones.empty(); ++i) {
        const bool present = bones.hasIndex(i) && bones[i];
        // A missing bone falls back on the renderer's own matrix. This works because
        // `objectToWorld` is overwritten only after the loop.
        _boneMatrices.push_back(present ? bones[i]->localToWorld() * _mesh->bindPoses[i] : objectToWorld);
    }
    options.bones = _boneMatrices;
    if (!_boneMatrices.empty()) {
        objectToWorld = _boneMatrices.front();
    }
    const Mesh& mesh = blendedMesh();
    options.oneBonePerVertex = mesh.followsOneBonePerVertex();
    return &mesh;
}

const Mesh& SkinnedMeshRenderer::blendedMesh() {
    if (_weights.all([](float weight) { return weight == 0; })) {
        return *_mesh;
    }
    if (_blended && _blendedWeights == _weights) {
        return *_blended;
    }
    if (!_blended) {
        _blended = make<Mesh>(_mesh->data());
    }
    _blendedWeights = _weights;
    MeshData& data = _blended->edit();
    // Starts again from the rest shape; adding to the last result would pile up the offsets with
    // every change of weight.
    data.positions = _mesh->data().positions;
    data.normals = _mesh->data().normals;
    for (std::size_t i = 0; i < std::min(_weights.size(), _mesh->blendShapes.size()); ++i) {
        addWeighted(data.positions, _mesh->blendShapes[i].positions, _weights[i] / kFullWeight);
        addWeighted(data.normals, _mesh->blendShapes[i].normals, _weights[i] / kFullWeight);
    }
    return *_blended;
}

} // namespace tw
