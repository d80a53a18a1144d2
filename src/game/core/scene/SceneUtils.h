#pragma once

#include "engine/scene/Transform.h"

#include <functional>

namespace tw {

class IGUIView;

/// Searches and clean-ups over the object trees of the loaded scenes, which are visited root by root, depth first.
/// A search gives none when nothing fits. Plain searches by class or tag, and getting or adding a component, are on
/// `SceneObject` itself.
namespace SceneUtils {

using ObjectTest = std::function<bool(SceneObject&)>;

List<Ref<SceneObject>> getAllRootObjects();
List<Ref<SceneObject>> getObjectsWithLayer(std::string_view layerName);
List<Ref<SceneObject>> getObjectsWithTags(const List<std::string>& tags);

/// Without a "*" the names must be equal; with it, every piece between stars must occur in `target`, in any order.
bool nameFits(std::string_view search, std::string_view target);
Ref<SceneObject> objectByNameFromAll(std::string_view sceneObjectId, bool onlyActive = false);
/// A path such as "Canvas.Panel*.OkButton": each name may fit at any depth below the one before. Without a parent,
/// the first of several names may be that of an inactive object, whatever `onlyActive` says.
Ref<SceneObject> objectByFuzzyPath(std::string_view sceneObjectPath, ObjectArg parent = nullptr,
                                   bool onlyActive = false);
/// The path after its first ".".
std::optional<std::string> subPath(std::string_view scenePath);
bool isRootOfPath(const Ref<IGUIView>& view, std::string_view scenePath);

/// An empty name fits every child.
Ref<SceneObject> findChild(ObjectArg parent, std::string_view childName, bool onlyActive = false,
                           bool onlyImmediate = true, const ObjectTest& predicate = {});
Ref<SceneObject> findChildRecursive(ObjectArg parent, std::string_view childName, bool onlyActive = false);

template <class T>
Ref<T> findChild(ObjectArg parent, std::string_view childName, bool onlyActive = false, bool onlyImmediate = true) {
    const auto hasIt = [](SceneObject& object) { return static_cast<bool>(object.getComponent<T>()); };
    const Ref<SceneObject> child = findChild(parent, childName, onlyActive, onlyImmediate, hasIt);
    return child ? child->getComponent<T>() : nullptr;
}

template <class T>
Ref<T> findChildRecursive(ObjectArg parent, std::string_view childName, bool onlyActive = false) {
    return findChild<T>(parent, childName, onlyActive, false);
}

/// Among the active objects of the scenes, or of `parent`'s tree; the name must be equal.
template <class T>
Ref<T> objectByName(std::string_view sceneObjectId, ObjectArg parent = nullptr) {
    const List<Ref<T>> all = parent ? parent->getComponentsInChildren<T>() : SceneObject::findAllOfType<T>();
    return all.find([&](const Ref<T>& component) { return component->object()->name() == sceneObjectId; });
}

/// The outermost T on the target or its active ancestors.
template <class T>
Ref<T> findRoot(ObjectArg target) {
    Ref<T> outermost;
    for (SceneObject* object = target.get(); object; object = object->parentPointer()) {
        if ((object == target.get() || object->activeSelf()) && object->getComponent<T>()) {
            outermost = object->getComponent<T>();
        }
    }
    return outermost;
}

/// Calls `action(Ref<T>)` for the T of each active ancestor, nearest first, or of the nearest only.
template <class T, class Action>
void sendMessageUp(ObjectArg gameObject, Action action, bool firstOccurence = false) {
    for (Ref<SceneObject> above = gameObject->parent(); above; above = above ? above->parent() : nullptr) {
        if (const Ref<T> receiver = above->activeSelf() ? above->getComponent<T>() : nullptr) {
            action(receiver);
            if (firstOccurence) {
                return;
            }
        }
    }
}

/// Calls `action` on the object and, unless it returns true, does the same for each child.
void executeForAllRecursive(ObjectArg gameObject, const ObjectTest& action);

/// Copies the fields that the source's own class declares, not those of its bases.
void copyOwnFields(Component& source, Component& destination);

template <class T>
Ref<T> copyComponent(const Ref<T>& source, ObjectArg destination) {
    const Ref<T> copy = destination->getOrAddComponent<T>();
    copyOwnFields(*source, *copy);
    return copy;
}

template <class T>
void removeComponent(ObjectArg gameObject, bool immediate = false) {
    if (const Ref<T> component = gameObject->getComponent<T>()) {
        immediate ? component->destroyComponentNow() : component->destroyComponent();
    }
}

/// From the last child to the first.
void destroyChildren(ObjectArg parent, bool immediate = false, const ObjectTest& targetsPredicate = {});
/// Hides the object, if there is one, now and destroys it at the end of the frame.
void disableDestroy(ObjectArg target);

template <class T>
void disableDestroyAndReset(Ref<T>& target) {
    disableDestroy(target);
    target = nullptr;
}

} // namespace SceneUtils

} // namespace tw
