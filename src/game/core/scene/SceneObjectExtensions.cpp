/*
 * Helpers for placing, naming, listing and removing scene objects, and for letting go of the
 * materials their renderers hold. `RemoveAllChildren` is built on `GetChildren`, whose walk allows
 * for an action that takes children away. Materials are cleared through the renderers, so that has
 * to happen while the object still exists.
 */
#include "game/core/scene/SceneObjectExtensions.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace tw::SceneObjectExtensions {

Ref<SceneObject> InstantiateInParent(ObjectArg original, ObjectArg parent, bool saveOffests) {
    const Ref<RectTransform> originalRectangle = rectangleTransform(original);
    // Checked before anything is made, so a failure leaves no stray copy under the parent. It also
    // lets the copy's rectangle be used below without a test.
    if (saveOffests && !originalRectangle) {
        throw Error(original->path() + " has no rectangle whose offsets could be kept");
    }
    const Ref<SceneObject> copy = instantiate(*original, parent);
    // The copy is switched on even when the original is kept inactive, as a template may be.
    copy->setActive(true);
    copy->transform()->resetLocalPose();
    if (saveOffests) {
        // Comes after the pose is reset, so that the original's offsets have the last word.
        rectangleTransform(copy)->setOffsets(originalRectangle->offsetMin(), originalRectangle->offsetMax());
    }
    return copy;
}

void InitializeParent(ObjectArg object, ObjectArg parent) {
    object->setParent(parent, false);
    object->transform()->resetLocalPose();
}

Ref<SceneObject> CreateEmptyChild(ObjectArg parent, std::string name) {
    return SceneObject::create(std::move(name), parent);
}

// Climbs to the root by recursion and joins the names on the way back. With "/" as separator, an
// object "Arm" under "Body" under "Root" gives "Root/Body/Arm"; a root gives its bare name, with
// no separator in front.
std::string GetFullHierarchyName(ObjectArg objTransform, std::string_view separator) {
    if (!objTransform) {
        throw Error("The argument objTransform is missing");
    }
    const Ref<SceneObject> parent = objTransform->parent();
    return (parent ? GetFullHierarchyName(parent, separator).append(separator) : "") + objTransform->name();
}

Ref<RectTransform> rectangleTransform(ObjectArg gameObject) {
    return gameObject->transform().as<RectTransform>();
}

// Visits the direct children only, from last to first. No predicate means that all are taken, and
// a missing parent counts as having none.
void GetChildren(ObjectArg parent, const SceneUtils::ObjectTest& predicate,
                 const std::function<void(SceneObject&)>& action) {
    // Works through a list of its own that shrinks with each step, so the action may detach or
    // destroy children without upsetting the walk.
    for (List<Ref<SceneObject>> children = parent ? parent->children() : List<Ref<SceneObject>>(); !children.empty();) {
        const Ref<SceneObject> child = children.takeLast();
        // An earlier action may have destroyed this child too, so an empty reference is skipped.
        if (child && (!predicate || predicate(*child))) {
            action(*child);
        }
    }
}

void RemoveAllChildren(ObjectArg parent, const SceneUtils::ObjectTest& predicate) {
    GetChildren(parent, predicate, [](SceneObject& child) {
        // Switched off first, or a child of an inactive parent would wake on becoming a root.
        child.setActive(false);
        // Detached before it is destroyed, so the parent no longer lists the child, whenever the
        // destruction takes effect.
        child.setParent(nullptr, false);
        child.destroy();
    });
}

void ClearMaterials(ObjectArg obj, bool isShared) {
    for (const Ref<Renderer>& renderer : obj->getComponentsInChildren<Renderer>()) {
        renderer->releaseMaterialCopies();
        if (isShared) {
            // Only copies are replaced by none; materials that are not copies stay. The list keeps
            // its length, so each remaining material stays in its slot.
            renderer->setSharedMaterials(renderer->sharedMaterials().map(
                [](const Ptr<Material>& material) { return material && material->isCopy() ? nullptr : material; }));
        }
    }
}

void ClearSharedMaterials(ObjectArg obj) {
    ClearMaterials(obj, true);
}

void DestroyWithMaterials(ObjectArg obj) {
    // Must come first: the renderers through which the materials are reached go away with the
    // object.
    ClearMaterials(obj);
    obj->destroy();
}

} // namespace tw::SceneObjectExtensions
