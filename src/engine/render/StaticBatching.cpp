/*
 * Bakes the geometry of many renderers into a few large meshes. Each submesh is transformed into
 * the space of `root` and appended to the batch for its material and layer; once all are
 * collected, each batch becomes a child object with a renderer of its own. The source meshes are
 * only read, and their renderers are switched off as soon as they have been copied.
 */
#include "engine/render/StaticBatching.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

#include <unordered_map>

namespace tw {

namespace {

constexpr const char* kBatchName = "Static Batch";

struct Batch {
    Ptr<Material> material;
    int layer = 0;
    MeshData data;
};

template <class T>
T valueOr(const std::vector<T>& values, std::size_t index, T missing) {
    // Optional attributes may be empty in the source, but a batch mixes meshes, so each vertex
    // must get some value to keep the arrays equally long.
    return index < values.size() ? values[index] : missing;
}

void append(MeshData& target, const MeshData& source, IndexRange range, const Mat4& toRoot) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const Mat4 normalMatrix = toRoot.inverse().transposed();
    // A negative determinant flips the winding of triangles. Reading the indices backwards flips
    // it back: 0, 1, 2 becomes 2, 1, 0.
    const bool mirrored = toRoot.determinant() < 0;
    std::unordered_map<std::uint32_t, std::uint32_t> copies;
    for (int i = 0; i < range.count; ++i) {
        const std::uint32_t vertex = source.indices.at(range.first + (mirrored ? range.count - 1 - i : i));
        // Maps a source vertex to the place it is about to take in the target. If it was copied
        // before, `emplace` keeps the old entry and the index reuses that copy. The map lasts for
        // one call, so submeshes do not share copies.
        const auto [copy, isNew] = copies.emplace(vertex, static_cast<std::uint32_t>(target.positions.size()));
        target.indices.push_back(copy->second);
        if (isNew) {
            target.positions.push_back(toRoot.transformPoint(source.positions.at(vertex)));
            target.normals.push_back(
                normalMatrix.transformVector(valueOr(source.normals, vertex, Vec3::up())).normalized());
            target.colors.push_back(valueOr(source.colors, vertex, Color::white().toBytes()));
            target.uvs.push_back(valueOr(source.uvs, vertex, {}));
        }
    }
}

/// Transparent things must stay apart to be sorted.
bool canBatch(const MeshRenderer& renderer) {
    const auto isOpaque = [](const Ptr<Material>& material) {
        return material && material->state.queue < RenderQueue::kSky;
    };
    // The name keeps the results of an earlier call from being merged again; the originals of that
    // call are already disabled. A renderer with an `onWillRender` callback stays separate.
    return renderer.enabled() && renderer.mesh() && renderer.object()->name() != kBatchName && !renderer.onWillRender &&
           !renderer.sharedMaterials().empty() && renderer.sharedMaterials().all(isOpaque);
}

Batch& batchFor(List<Batch>& batches, const Ptr<Material>& material, int layer) {
    const int index = batches.findIndex([&](const Batch& b) { return b.material == material && b.layer == layer; });
    // The reference leads into the list, so it must be used before the next batch is added.
    return index >= 0 ? batches[index] : batches.emplace_back(Batch{material, layer, {}});
}

} // namespace

void combineStaticMeshes(SceneObject& root) {
    const Mat4 worldToRoot = root.transform()->worldToLocal();
    List<Batch> batches;
    for (const Ref<MeshRenderer>& renderer : root.getComponentsInChildren<MeshRenderer>()) {
        if (!canBatch(*renderer)) {
            continue;
        }
        const Mesh& mesh = *renderer->mesh();
        // Submeshes and materials pair up by index: 3 submeshes with 2 materials give 2 parts.
        for (int part = 0; part < std::min(mesh.submeshCount(), renderer->sharedMaterials().count()); ++part) {
            Batch& batch = batchFor(batches, renderer->sharedMaterials()[part], renderer->object()->layer());
            // Goes from the part's space to the world and on into the space of `root`, which is
            // why the batches are created as its children.
            append(batch.data, mesh.data(), mesh.submesh(part), worldToRoot * renderer->transform()->localToWorld());
        }
        renderer->setEnabled(false);
    }
    for (Batch& batch : batches) {
        const Ref<SceneObject> object = SceneObject::create(kBatchName, root);
        object->setLayer(batch.layer);
        const Ref<MeshRenderer> renderer = object->addComponent<MeshRenderer>();
        renderer->setMesh(make<Mesh>(std::move(batch.data)));
        renderer->setSharedMaterial(batch.material);
    }
}

} // namespace tw
