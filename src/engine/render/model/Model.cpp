/*
 * Builds live scene objects from the node tree in two passes. The first walks down from the roots,
 * creates each object under its parent and records it in a table by node index. The second adds
 * renderers, and it waits because a skinned mesh may name bones anywhere in the node list, whose
 * transforms must exist by then.
 */
#include "engine/render/model/Model.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

using Objects = List<Ref<SceneObject>>;

// The children must form a tree: a cycle would recurse without end, and a node reached twice would
// overwrite its entry in the table.
void createObjects(const Model& model, int index, SceneObject& parent, Objects& objects) {
    const ModelNode& node = model.nodes[index];
    const Ref<SceneObject> object = objects[index] = SceneObject::create(node.name, parent);
    object->transform()->setLocalPosition(node.position);
    object->transform()->setLocalRotation(node.rotation);
    object->transform()->setLocalScale(node.scale);
    for (const int child : node.children) {
        createObjects(model, child, *object, objects);
    }
}

void addRenderer(const ModelNode& node, SceneObject& object, const Objects& objects) {
    // Blend shapes alone call for the skinned renderer, even with no bones.
    if (node.bones.empty() && node.mesh->blendShapes.empty()) {
        const Ref<MeshRenderer> renderer = object.addComponent<MeshRenderer>();
        renderer->setMesh(node.mesh);
        renderer->setSharedMaterials(node.materials);
        return;
    }
    const Ref<SkinnedMeshRenderer> renderer = object.addComponent<SkinnedMeshRenderer>();
    renderer->setMesh(node.mesh);
    renderer->setSharedMaterials(node.materials);
    for (const int bone : node.bones) {
        renderer->bones.push_back(objects[bone]->transform());
    }
}

} // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::instantiateUnder(SceneObject& root) const {
    Objects objects(nodes.size());
    for (const int index : roots) {
        createObjects(*this, index, root, objects);
    }
    for (int index = 0; index < objects.count(); ++index) {
        // A node that no root leads to has no object, so its entry is still null.
        if (objects[index] && nodes[index].mesh) {
            addRenderer(nodes[index], *objects[index], objects);
        }
    }
}

const ModelClip* Model::findClip(std::string_view clipName) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const ModelClip& clip) { return clip.name == clipName; });
    // The pointer leads into the clip list, so it holds only while that list is unchanged.
    return found == clips.end() ? nullptr : &*found;
}

} // namespace tw
