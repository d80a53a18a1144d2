#pragma once

#include "game/core/scene/SceneUtils.h"

namespace tw {

class RectTransform;

/// Placing copies under a parent, and walking and removing children. The component searches up and down a tree
/// (inactive objects included or not), the immediate children and getting or adding a component are `SceneObject`'s
/// own. A weak reference to an engine object is a `Ref`, which tests false once the object is destroyed. Shaders are
/// the same on every platform, so a copied material needs no fixing of its shader.
namespace SceneObjectExtensions {

/// An active copy at the parent's origin. With `saveOffests` it keeps the template's rectangle offsets instead, and
/// throws unless it is a rectangle.
Ref<SceneObject> InstantiateInParent(ObjectArg original, ObjectArg parent, bool saveOffests = false);

template <class T>
Ref<T> InstantiateInParent(ObjectArg original, ObjectArg parent, bool saveOffests = false) {
    return InstantiateInParent(original, parent, saveOffests)->getComponent<T>();
}

/// Moves the object to the parent's origin, unturned and unscaled.
void InitializeParent(ObjectArg object, ObjectArg parent);
Ref<SceneObject> CreateEmptyChild(ObjectArg parent, std::string name);
std::string GetFullHierarchyName(ObjectArg objTransform, std::string_view separator = "/");
/// Empty for a plain transform.
Ref<RectTransform> rectangleTransform(ObjectArg gameObject);

/// From the last child to the first; nothing without a parent. An empty predicate passes all.
void GetChildren(ObjectArg parent, const SceneUtils::ObjectTest& predicate,
                 const std::function<void(SceneObject&)>& action);

template <class T>
void GetChildren(ObjectArg parent, const std::function<bool(T&)>& predicate, const std::function<void(T&)>& action) {
    GetChildren(parent, {}, [&](SceneObject& child) {
        if (const Ref<T> component = child.getComponent<T>(); component && (!predicate || predicate(*component))) {
            action(*component);
        }
    });
}

/// The children leave the parent at once and are destroyed at the end of the frame.
void RemoveAllChildren(ObjectArg parent, const SceneUtils::ObjectTest& predicate = {});

/// The renderers of the object and its active descendants let go of the materials that were copied at run time: their
/// own copies, or with `isShared` copies that they were given.
void ClearMaterials(ObjectArg obj, bool isShared = false);
void ClearSharedMaterials(ObjectArg obj);
void DestroyWithMaterials(ObjectArg obj);

} // namespace SceneObjectExtensions

} // namespace tw
