/*
 * Finds objects in the loaded scenes by layer, tag, name or dotted path, and copies, hides or
 * destroys them. A path is taken one name at a time: the first goes to `objectByNameFromAll` when
 * there is no parent, and each later one is searched below the object just found. Both ways
 * descend through `findChild`, and `nameFits` decides every match by name.
 */
#include "game/core/scene/SceneUtils.h"

#include "base/Text.h"
#include "base/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/gui/core/IGUIView.h"

namespace tw::SceneUtils {

List<Ref<SceneObject>> getAllRootObjects() {
    List<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : Scenes::all()) {
        roots.append(scene->roots());
    }
    // Last, so that in a search by name an object of a loaded scene wins over a persistent one of
    // the same name.
    roots.append(Scenes::persistent()->roots());
    return roots;
}

List<Ref<SceneObject>> getObjectsWithLayer(std::string_view layerName) {
    const int layer = Layers::byName(layerName);
    return SceneObject::findAllOfType<Transform>()
        .map([](const Ref<Transform>& transform) { return transform->object(); })
        .filter([&](const Ref<SceneObject>& object) { return object->layer() == layer; });
}

List<Ref<SceneObject>> getObjectsWithTags(const List<std::string>& tags) {
    List<Ref<SceneObject>> objects;
    for (const std::string& tag : tags) {
        // Nothing removes duplicates: a tag listed twice gives its objects twice.
        objects.append(SceneObject::findWithTag(tag));
    }
    return objects;
}

bool nameFits(std::string_view search, std::string_view target) {
    if (!text::contains(search, '*')) {
        return search == target;
    }
    const List<std::string> pieces = text::split(search, '*', text::Split::RemoveEmpty);
    // "Panel*Ok" gives the pieces "Panel" and "Ok", so "OkPanel" fits too. A lone "*" leaves no
    // piece and fits every name.
    return pieces.all([&](const std::string& piece) { return text::contains(target, piece); });
}

Ref<SceneObject> objectByNameFromAll(std::string_view sceneObjectId, bool onlyActive) {
    if (sceneObjectId.empty()) {
        return nullptr;
    }
    for (const Ref<SceneObject>& root : getAllRootObjects()) {
        // The root needs its own test, because the search below it looks at children only.
        if ((!onlyActive || root->activeInHierarchy()) && nameFits(sceneObjectId, root->name())) {
            return root;
        }
        if (const Ref<SceneObject> found = findChildRecursive(root, sceneObjectId, onlyActive)) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> objectByFuzzyPath(std::string_view sceneObjectPath, ObjectArg parent, bool onlyActive) {
    if (sceneObjectPath.empty()) {
        return nullptr;
    }
    const std::optional<std::string> rest = subPath(sceneObjectPath);
    const std::string_view segment = sceneObjectPath.substr(0, sceneObjectPath.find('.'));
    // "Canvas.Panel*.OkButton" gives the segment "Canvas" and the rest "Panel*.OkButton". The
    // first fit is final: when the rest is not below it, no other "Canvas" is tried. A trailing
    // dot leaves an empty rest, which finds nothing.
    const Ref<SceneObject> found =
        parent ? findChildRecursive(parent, segment, onlyActive) : objectByNameFromAll(segment, onlyActive && !rest);
    return found && rest ? objectByFuzzyPath(*rest, found, onlyActive) : found;
}

std::optional<std::string> subPath(std::string_view scenePath) {
    const std::size_t dot = scenePath.find('.');
    return dot == std::string_view::npos ? std::nullopt : std::optional(std::string(scenePath.substr(dot + 1)));
}

bool isRootOfPath(const Ref<IGUIView>& view, std::string_view scenePath) {
    // Only the first name counts, as a prefix without its stars: "Shop*.Buy" fits a view named
    // "ShopWindow".
    return view && view->name().starts_with(text::replace(scenePath.substr(0, scenePath.find('.')), "*", ""));
}

Ref<SceneObject> findChild(ObjectArg parent, std::string_view childName, bool onlyActive, bool onlyImmediate,
                           const ObjectTest& predicate) {
    if (!parent) {
        return nullptr;
    }
    for (const Ptr<SceneObject>& child : parent->childList()) {
        if (onlyActive && !child->activeInHierarchy()) {
            // This passes over the whole subtree, which loses nothing: no object below an inactive
            // one is active in the hierarchy.
            continue;
        }
        if ((childName.empty() || nameFits(childName, child->name())) && (!predicate || predicate(*child))) {
            return child;
        }
        // A child's descendants come before its next sibling, also when the child fitted by name
        // but failed the predicate.
        if (const Ref<SceneObject> found =
                onlyImmediate ? nullptr : findChild(child, childName, onlyActive, false, predicate)) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> findChildRecursive(ObjectArg parent, std::string_view childName, bool onlyActive) {
    return findChild(parent, childName, onlyActive, false, {});
}

void executeForAllRecursive(ObjectArg gameObject, const ObjectTest& action) {
    if (action(*gameObject)) {
        return;
    }
    for (const Ref<SceneObject>& child : gameObject->children()) {
        // The action may have destroyed a sibling that is still in this list; its reference then
        // tests false.
        if (child) {
            executeForAllRecursive(child, action);
        }
    }
}

void copyOwnFields(Component& source, Component& destination) {
    const Instance from = source.fields();
    const Instance to = destination.fields();
    for (const Field& field : from.type->fields()) {
        // Slots are looked up in the destination by the source's field, so its class must be the
        // source's or derive from it; otherwise no field is copied.
        if (field.owner == from.type && to.type->derivesFrom(*from.type)) {
            field.type().copy(to.slot(field).address, from.slot(field).address);
        }
    }
    destination.whenFieldsChanged();
}

void destroyChildren(ObjectArg parent, bool immediate, const ObjectTest& targetsPredicate) {
    // Works on its own list, so destroying a child cannot upset the loop.
    for (List<Ref<SceneObject>> children = parent->children(); !children.empty();) {
        const Ref<SceneObject> child = children.takeLast();
        if (child && (!targetsPredicate || targetsPredicate(*child))) {
            immediate ? child->destroyNow() : child->destroy();
        }
    }
}

void disableDestroy(ObjectArg target) {
    if (target) {
        target->setActive(false);
        target->destroy();
    }
}

} // namespace tw::SceneUtils
