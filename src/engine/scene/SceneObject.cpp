/*
 * Keeps the object tree consistent although hooks may change it at almost any point. An object in
 * a scene is owned by one list, its parent's children or the scene's roots, and points back to
 * that owner. Moves to another parent or scene go through `moveTo`, which relinks before it calls
 * hooks. Activity goes through `refreshActive`, which settles the flags of a subtree before any
 * hook runs. Destruction marks the tree as dying, finishes its components, unlinks it and then
 * expires it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace tw {

namespace {

int lastInstanceId = 0;

template <class T>
auto positionOf(std::vector<Ptr<T>>& items, const T* item) {
    // Gives the end for an item that is not in the list. Callers that erase the result rely on the
    // item being there.
    return std::find(items.begin(), items.end(), item);
}

} // namespace

ObjectArg::ObjectArg(const Component* component) : _object(component ? component->object().get() : nullptr) {}

SceneObject& ObjectArg::operator*() const {
    if (!_object) {
        throw Error("A scene object is needed, but none was given");
    }
    return *_object;
}

Ref<SceneObject> SceneObject::create(std::string name, ObjectArg parent) {
    const Ptr<SceneObject> object = createTemplate(std::move(name));
    object->_layer = parent ? parent->_layer : Layers::kDefault;
    // Until this move the object has no scene and is inactive. No world pose is kept, so the new
    // transform's local values count relative to the parent.
    object->moveTo(parent.get(), parent ? parent->_scene : Scenes::active().get(), false);
    return object;
}

Ptr<SceneObject> SceneObject::createTemplate(std::string name) {
    return make<SceneObject>(std::move(name), make<Transform>());
}

SceneObject::SceneObject(std::string name, const Ptr<Transform>& transform)
    : _name(std::move(name)), _instanceId(++lastInstanceId), _transform(transform) {
    markSceneOwned();
    // The transform goes in first. `notifyParentChanged`, `notifyChildrenChanged` and
    // `replaceTransform` rely on finding it at index 0.
    insert(transform);
}

SceneObject::~SceneObject() {
    // Children may outlive this object through other owners, so they must not keep pointing to it.
    for (const Ptr<SceneObject>& child : _children) {
        child->_parent = nullptr;
    }
}

std::string SceneObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw Error("There is no layer " + std::to_string(layer));
    }
    _layer = layer;
}

void SceneObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (const Ptr<SceneObject>& child : _children) {
        child->setLayerRecursively(layer);
    }
}

Ref<Scene> SceneObject::scene() const {
    return _scene;
}

void SceneObject::setActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) {
        return;
    }
    refreshActive();
    if (_parent) {
        _parent->notifyChildrenChanged();
    }
}

void SceneObject::refreshActive() {
    std::vector<Ptr<Component>> switched;
    // All flags in the subtree are settled before the first hook runs, so no hook sees a tree that
    // is half switched.
    markActive(switched);
    ComponentRunner::sync(switched);
}

void SceneObject::markActive(std::vector<Ptr<Component>>& switched) {
    // A root is active only in a scene, which keeps templates inactive: they have no parent and no
    // scene.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // Descendants depend on their ancestors through this flag alone, so the walk ends where it
    // stays the same. A child that is switched off itself stays inactive when its parent is
    // switched on, and nothing below it is visited.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const Ptr<Component>& component : _components) {
        // Done here rather than in `sync`, which also runs when a component is merely disabled and
        // must then leave its routines alone.
        ComponentRunner::stopRoutines(*component);
        switched.push_back(component);
    }
    for (const Ptr<SceneObject>& child : _children) {
        child->markActive(switched);
    }
}

Ref<SceneObject> SceneObject::parent() const {
    return _parent;
}

void SceneObject::setParent(ObjectArg parent, bool keepWorldPose) {
    if (parent.get() != _parent) {
        // Without a parent the object becomes a root of the scene it is already in.
        moveTo(parent.get(), parent ? parent->_scene : _scene, keepWorldPose);
    }
}

void SceneObject::keepAcrossScenes() {
    Scenes::persistent()->adopt(this);
}

void SceneObject::moveTo(SceneObject* parent, Scene* scene, bool keepWorldPose) {
    if (_dying) {
        if (!canLeaveDyingTree(parent)) {
            return;
        }
        leaveDyingTree();
    }
    // Checked before any relinking. `isChildOf` counts the object itself, so it cannot become its
    // own parent, nor go below one of its descendants, which would close a loop.
    if (parent ? parent->isChildOf(this) : !scene) {
        throw Error(path() + " cannot become " + (parent ? "a child of " + parent->path() : "a root outside a scene"));
    }
    // `unlink` may erase the last owning pointer to this object.
    const Ptr<SceneObject> keep(this);
    const Ref<SceneObject> oldParent = _parent;
    // The world pose has to be read before `unlink`, while the old parent still contributes to it.
    const Vec3 position = keepWorldPose ? _transform->position() : Vec3();
    const Quat rotation = keepWorldPose ? _transform->rotation() : Quat();
    const Vec3 scale = keepWorldPose ? _transform->worldScale() : Vec3();
    unlink();
    link(parent, scene);
    // The object's own transform hears of the move before its pose is set again, and ahead of all
    // other components.
    ComponentRunner::call(*_transform, &Component::whenParentChanged);
    if (keepWorldPose) {
        _transform->setPosition(position);
        _transform->setRotation(rotation);
        _transform->setWorldScale(scale);
    }
    notifyParentChanged();
    // Comes after the pose is restored, so that `whenCreated` and `whenEnabled` find the object in
    // its final place.
    refreshActive();
    if (oldParent) {
        oldParent->notifyChildrenChanged();
    }
    // Reads the field and not the argument, since a hook may have moved the object again.
    if (_parent) {
        _parent->notifyChildrenChanged();
    }
}

std::vector<Ptr<SceneObject>>* SceneObject::siblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    return _scene ? &_scene->_roots : nullptr;
}

void SceneObject::link(SceneObject* parent, Scene* scene) {
    // `siblings` goes by `_parent` and `_scene`, so both must be set before it is asked for the
    // new list.
    _parent = parent;
    enterScene(scene);
    _transform->invalidateWorld();
    if (std::vector<Ptr<SceneObject>>* list = siblings()) {
        list->emplace_back(this);
    }
}

void SceneObject::unlink() {
    if (std::vector<Ptr<SceneObject>>* list = siblings()) {
        list->erase(positionOf(*list, this));
    }
    // `_scene` stays as it is, so that `enterScene` can tell a move within one scene from a move
    // to another.
    _parent = nullptr;
}

void SceneObject::enterScene(Scene* scene) {
    // An object and its descendants share one scene, so if it is unchanged here there is nothing
    // to do below.
    if (std::exchange(_scene, scene) == scene) {
        return;
    }
    for (const Ptr<SceneObject>& child : _children) {
        child->enterScene(scene);
    }
}

void SceneObject::collectComponents(std::vector<Ptr<Component>>& components) const {
    components.insert(components.end(), _components.begin(), _components.end());
    for (const Ptr<SceneObject>& child : _children) {
        child->collectComponents(components);
    }
}

// Transforms hear of the tree's changes even before they are created, since templates and inactive objects have a
// layout too.
void SceneObject::notifyParentChanged() {
    std::vector<Ptr<Component>> components;
    collectComponents(components);
    // The first entry is this object's own transform, which `moveTo` has already called.
    components.erase(components.begin());
    for (const Ptr<Component>& component : components) {
        // An earlier hook may have destroyed a component collected above. `finish` cleared its
        // `_created`, and the expiry test comes before `transform()`, which needs the component's
        // object.
        if (component->_created || (!component->isExpired() && component->transform() == component)) {
            ComponentRunner::call(*component, &Component::whenParentChanged);
        }
    }
}

void SceneObject::notifyChildrenChanged() {
    // The size is read each time because a hook may add or remove components, and the loop ends
    // once a hook has destroyed the object.
    for (std::size_t i = 0; i < _components.size() && !_dying; ++i) {
        if (i == 0 || _components[i]->_created) {
            ComponentRunner::call(*_components[i], &Component::whenChildrenChanged);
        }
    }
}

Ref<SceneObject> SceneObject::root() {
    return _parent ? _parent->root() : this;
}

bool SceneObject::isChildOf(ObjectArg ancestor) const {
    return this == ancestor.get() || (_parent && _parent->isChildOf(ancestor));
}

Ref<SceneObject> SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Error(path() + " has no child " + std::to_string(index));
    }
    return _children[index];
}

List<Ref<SceneObject>> SceneObject::children() const {
    return {_children.begin(), _children.end()};
}

int SceneObject::siblingIndex() const {
    std::vector<Ptr<SceneObject>>* list = siblings();
    return list ? static_cast<int>(positionOf(*list, this) - list->begin()) : 0;
}

void SceneObject::setSiblingIndex(int index) {
    std::vector<Ptr<SceneObject>>* list = siblings();
    // In a list of 3, index 9 becomes 2 and -1 becomes 0. Without a list both this and
    // `siblingIndex` give 0, so the function returns before it uses `list`.
    index = list ? std::clamp(index, 0, static_cast<int>(list->size()) - 1) : 0;
    if (index == siblingIndex()) {
        return;
    }
    const Ptr<SceneObject> keep(this);
    list->erase(positionOf(*list, this));
    // The index counts in the list without the object: moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A.
    list->insert(list->begin() + index, keep);
    if (_parent) {
        _parent->notifyChildrenChanged();
    }
}

void SceneObject::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Component> SceneObject::addComponent(const Ptr<Component>& component) {
    if (const Ptr<Transform> transform = component.as<Transform>()) {
        replaceTransform(transform);
    } else {
        insert(component);
    }
    // Runs before `sync`, so that components added here are present when `whenCreated` is called.
    component->whenAttached();
    ComponentRunner::sync(*component);
    return component;
}

void SceneObject::insert(const Ptr<Component>& component) {
    component->_object = this;
    _components.push_back(component);
}

void SceneObject::replaceTransform(const Ptr<Transform>& transform) {
    const Ptr<Transform> old = _transform.lock();
    const Vec3 position = old->localPosition();
    // The object is about to let go of the old transform, while code further up the stack may
    // still be using it.
    ComponentRunner::keepUntilFrameEnd(old);
    ComponentRunner::finish(*old);
    old->invalidateWorld();
    old->expire();
    transform->_object = this;
    transform->_localRotation = old->_localRotation;
    transform->_localScale = old->_localScale;
    transform->_worldVersion = old->_worldVersion;
    // Overwritten in place, which keeps the transform at index 0.
    _components.front() = transform;
    _transform = transform;
    transform->setLocalPosition(position);
}

void SceneObject::remove(Component& component) {
    _components.erase(positionOf(_components, &component));
}

void SceneObject::destroy() {
    // With no delay the time is not later than the clock, so the next `destroyDue` takes it.
    destroyAfter(0);
}

void SceneObject::destroyAfter(float seconds) {
    ComponentRunner::destroyLater(this, seconds);
}

void SceneObject::destroyNow() {
    if (_dying) {
        return;
    }
    ComponentRunner::keepUntilFrameEnd(this);
    // Marks the whole tree before any hook runs. A nested `destroyNow` on a part of it returns at
    // once, and `refreshActive` below switches everything off.
    markDying();
    // Marks the object that `destroyNow` was called on, which can no longer be moved out; its
    // descendants still may.
    _destroyedHere = true;
    // The whole tree gets `whenDisabled` before the loop below sends the first `whenDestroyed`,
    // ancestors ahead of descendants.
    refreshActive();
    std::vector<Ptr<Component>> components;
    collectComponents(components);
    for (const Ptr<Component>& component : components) {
        // A hook may have taken a descendant out of the tree, which then lives on.
        if (component->_object && component->_object->_dying) {
            ComponentRunner::finish(*component);
        }
    }
    // One of those hooks may have destroyed an ancestor, and this object with it.
    if (isExpired()) {
        return;
    }
    // Taken after the hooks and before `unlink`, which clears the field.
    const Ref<SceneObject> parent = _parent;
    unlink();
    enterScene(nullptr);
    expireTree();
    if (parent) {
        parent->notifyChildrenChanged();
    }
}

void SceneObject::markDying() {
    _dying = true;
    for (const Ptr<SceneObject>& child : _children) {
        child->markDying();
    }
}

// A hook of a dying tree may take a descendant out to a living parent, as long as the destruction has not reached it:
// a shot that is destroyed gives back the camera that it was lent.
bool SceneObject::canLeaveDyingTree(const SceneObject* parent) const {
    if (_destroyedHere || isExpired() || (parent && parent->_dying)) {
        return false;
    }
    // A component that is dying has had its last hook or is in it, so an object that holds one
    // stays behind.
    for (const Ptr<Component>& component : _components) {
        if (component->_dying) {
            return false;
        }
    }
    // A subtree leaves as a whole or not at all: one finished component further down is enough to
    // refuse the move.
    return std::ranges::all_of(_children,
                               [parent](const Ptr<SceneObject>& child) { return child->canLeaveDyingTree(parent); });
}

void SceneObject::leaveDyingTree() {
    // Only the marks are cleared here. `refreshActive` at the end of `moveTo` switches the
    // components on again if the new place is active.
    _dying = false;
    for (const Ptr<SceneObject>& child : _children) {
        child->leaveDyingTree();
    }
}

void SceneObject::expireTree() {
    // Not yet set on objects that a hook moved in after `markDying`; without it they could still
    // be activated.
    _dying = true;
    // Finishing again only affects what the last hooks moved into the dying tree.
    for (const Ptr<Component>& component : std::vector(_components)) {
        ComponentRunner::finish(*component);
        component->expire();
    }
    // Follows the components' last hooks, which may still refer to this object and its children.
    expire();
    // Walks a copy, since hooks run by `finish` further down may change the list.
    for (const Ptr<SceneObject>& child : std::vector(_children)) {
        child->expireTree();
    }
}

} // namespace tw
