/*
 * Copies object trees in phases. The bare objects and components are created first, while a map
 * records which copy belongs to which original; then fields are copied and references within the
 * tree are turned to the copies; then the result is linked, told of its fields and activated.
 * Fields wait for the whole tree because a reference may lead to an object that is created later.
 * The map and the component list are not cleared between calls, so a Cloner serves for one copy.
 */
#include "engine/scene/Cloner.h"

#include "base/Type.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

void redirect(Slot slot, const CloneMap& copies);

// Redirection works on the target after the plain copy, so the original's values stay as they
// were.
void copyFields(Instance from, Instance to, const CloneMap& copies) {
    for (const Field& field : from.type->fields()) {
        const Slot target = to.slot(field);
        field.type().copy(target.address, from.slot(field).address);
        redirect(target, copies);
    }
}

// Works in place, except that records the instance owns are replaced by fresh copies, so a pointer
// taken to one beforehand no longer leads to the instance's record.
void redirectFields(Instance instance, const CloneMap& copies) {
    for (const Field& field : instance.type->fields()) {
        redirect(instance.slot(field), copies);
    }
}

/// A record is part of the component that points to it; assets and everything else are shared.
void copyOwnedRecord(Slot slot, const CloneMap& copies) {
    const auto& pointer = static_cast<const PointerType&>(*slot.type);
    // The slot still holds the original's record here. Copying the record's fields redirects them
    // too, so records within records are also duplicated. Records are not entered in the map: one
    // that two fields point to becomes two.
    if (Record* record = dynamic_cast<Record*>(pointer.get(slot.address))) {
        const Ptr<Object> copy = record->fields().type->create();
        copyFields(record->fields(), copy->fields(), copies);
        pointer.set(slot.address, copy.get());
    }
}

void redirect(Slot slot, const CloneMap& copies) {
    if (!slot) {
        return;
    }
    switch (slot.kind()) {
    case Kind::Reference: {
        const auto& pointer = static_cast<const PointerType&>(*slot.type);
        // A reference to something outside the copied tree is not in the map and stays as it is.
        pointer.set(slot.address, copies.copyOf(pointer.get(slot.address)));
        break;
    }
    case Kind::Pointer:
        copyOwnedRecord(slot, copies);
        break;
    case Kind::Optional:
        redirect(static_cast<const OptionalType&>(*slot.type).value(slot.address), copies);
        break;
    case Kind::List: {
        const auto& list = static_cast<const ListType&>(*slot.type);
        for (int i = 0; i < list.size(slot.address); ++i) {
            redirect(list.at(slot.address, i), copies);
        }
        break;
    }
    case Kind::Map: {
        const auto& map = static_cast<const MapType&>(*slot.type);
        for (int i = 0; i < map.size(slot.address); ++i) {
            // Only the values are redirected; keys stay as copied.
            redirect(map.valueAt(slot.address, i), copies);
        }
        break;
    }
    case Kind::Class:
        redirectFields(Instance::of(slot), copies);
        break;
    default:
        break;
    }
}

Ptr<SceneObject> copyInto(Cloner& cloner, SceneObject& original, ObjectArg parent) {
    const Ref<Scene> scene = parent ? parent->scene() : Scenes::active();
    return cloner.copy(original, original.name() + "(Clone)", parent.get(), scene.get());
}

} // namespace

Ptr<SceneObject> Cloner::copy(SceneObject& original, std::string name, SceneObject* parent, Scene* scene) {
    const Ptr<SceneObject> result = copyTree(original);
    result->setName(std::move(name));
    fillComponents();
    result->link(parent, scene);
    announceFields();
    result->refreshActive();
    if (parent) {
        parent->notifyChildrenChanged();
    }
    return result;
}

// The roots share one map, filled before any field is copied, so a reference from one root to
// another leads to the copy. Components to switch are gathered from all roots and synced once,
// after each root is linked and marked.
void Cloner::copyRoots(SceneObject& content, Scene& scene) {
    std::vector<Ptr<SceneObject>> roots;
    for (const Ptr<SceneObject>& child : content._children) {
        roots.push_back(copyTree(*child));
    }
    fillComponents();
    std::vector<Ptr<Component>> switched;
    for (const Ptr<SceneObject>& root : roots) {
        root->link(nullptr, &scene);
    }
    announceFields();
    for (const Ptr<SceneObject>& root : roots) {
        root->markActive(switched);
    }
    ComponentRunner::sync(switched);
}

Ptr<SceneObject> Cloner::copyTree(SceneObject& original) {
    const auto result = make<SceneObject>(original._name, copyComponent(*original._transform).as<Transform>());
    _copies.add(original, *result);
    result->_tag = original._tag;
    result->_layer = original._layer;
    result->_activeSelf = original._activeSelf;
    // The transform, at index 0, was already copied for the constructor.
    for (std::size_t i = 1; i < original._components.size(); ++i) {
        Component& component = *original._components[i];
        // When the field table belongs to a base class, creating from it would give an object of
        // the wrong class, so the component is left out. References to it then keep leading to the
        // original.
        if (component.fields().type->id() == typeid(component)) {
            result->insert(copyComponent(component));
        }
    }
    for (const Ptr<SceneObject>& child : original._children) {
        copyTree(*child)->link(result.get(), nullptr);
    }
    return result;
}

// The result has default field values until fillComponents goes through the recorded pairs.
Ptr<Component> Cloner::copyComponent(Component& original) {
    const Ptr<Component> result = original.fields().type->create().as<Component>();
    result->_enabled = original._enabled;
    _copies.add(original, *result);
    _components.emplace_back(&original, result.get());
    return result;
}

void Cloner::fillComponents() {
    for (const auto& [original, result] : _components) {
        copyFields(original->fields(), result->fields(), _copies);
    }
    // A second loop, so that a component's hook finds the fields of all the other copies filled.
    for (const auto& [original, result] : _components) {
        result->whenCopied(*original, _copies);
    }
}

void Cloner::announceFields() {
    for (const auto& [original, result] : _components) {
        ComponentRunner::call(*result, &Component::whenFieldsChanged);
    }
}

void Cloner::upgrade(Component& old, const Ptr<Component>& replacement) {
    SceneObject& object = *old.object();
    CloneMap redirection;
    redirection.add(old, *replacement);
    // The old component's fields are the ones walked, so the replacement's class must have them
    // too; fields it adds keep their own values.
    copyFields(old.fields(), replacement->fields(), redirection);
    replacement->_enabled = old._enabled;
    for (const Ref<Component>& component : object.root()->getComponentsInChildren<Component>(true)) {
        redirectFields(component->fields(), redirection);
    }
    object.addComponent(replacement);
    // Runs before the old component is destroyed, so the hook can still read from it.
    replacement->whenCopied(old, redirection);
    // A transform is gone already.
    if (!old.isExpired()) {
        old.destroyComponentNow();
    }
}

Ref<SceneObject> instantiate(SceneObject& original, ObjectArg parent) {
    Cloner cloner;
    return copyInto(cloner, original, parent);
}

Ref<SceneObject> instantiate(const Ref<SceneObject>& original, ObjectArg parent) {
    return instantiate(*original, parent);
}

Ref<Component> instantiateWith(const Component& original, ObjectArg parent) {
    Cloner cloner;
    copyInto(cloner, *original.object(), parent);
    const Ref<Component> self = const_cast<Component*>(&original);
    const Ref<Component> copy = cloner.copies().copyOf(self);
    // The map returns its argument when there is no copy, so equality means the component was left
    // out and the answer is null.
    return copy == self ? nullptr : copy;
}

} // namespace tw
