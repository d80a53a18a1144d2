/*
 * Builds object trees from YAML nodes. For each node the builder creates an empty object or copies
 * another template, applies the node's keys to it, and then does the same for its children;
 * references are bound once the whole tree stands. Loading a template that a node extends or uses
 * can start another build, so each build has its own builder and binder. The shorthands and the
 * slot table are shared by all builds and last until `reset`.
 */
#include "engine/assets/Templates.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ReferenceBinder.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace tw::Templates {

namespace {

const List<std::string_view> kNodeKeys = {"name",  "extends", "use",      "active",     "tag",      "layer",
                                          "index", "parent",  "repeat",   "position",   "rotation", "scale",
                                          "slot",  "remove",  "override", "components", "children"};

// Kept only to recognise keys: each shorthand runs for every node and looks for its own keys
// there.
List<std::string> shorthandKeys;
List<Shorthand> shorthands;
/// Where the children of a template's users go, by the id of the template's root.
std::unordered_map<int, Ref<SceneObject>> slots;

// A capital first letter alone marks a component, so a misspelt class passes `checkKeys` and is
// reported by `applyComponent`.
bool namesComponent(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

void checkKeys(const ContentNode& node) {
    for (const ContentNode& member : node.members()) {
        const std::string& key = member.key();
        if (!namesComponent(key) && !kNodeKeys.contains(key) && !shorthandKeys.contains(key)) {
            member.fail(format("unknown key '{0}' (known: {1}, {2})", key, text::join(kNodeKeys, ", "),
                               text::join(shorthandKeys, ", ")));
        }
    }
}

// Objects on the default layer take the new one, and others keep theirs. The walk still continues
// below those, so a default-layer child of a object on its own layer changes too.
void inheritLayer(SceneObject& object, int layer) {
    if (object.layer() == Layers::kDefault) {
        object.setLayer(layer);
    }
    for (const Ptr<SceneObject>& child : object.childList()) {
        inheritLayer(*child, layer);
    }
}

// A missing key leaves the value that the object already has, which for a copy is the template's.
void applyBasics(SceneObject& object, const ContentNode& node) {
    object.setName(node["name"].stringOr(object.name()));
    object.setTag(node["tag"].stringOr(object.tag()));
    object.setActive(node["active"].boolOr(object.activeSelf()));
    if (const ContentNode& layer = node["layer"]) {
        object.setLayerRecursively(FieldReader::readLayer(layer));
    }
    if (const ContentNode& index = node["index"]) {
        object.setSiblingIndex(index.asInt());
    }
}

void applyPose(Transform& transform, const ContentNode& node) {
    if (const ContentNode& position = node["position"]) {
        transform.setLocalPosition(position.asVec3());
    }
    if (const ContentNode& rotation = node["rotation"]) {
        // A single number turns about z: 90 becomes (0, 0, 90).
        transform.setLocalEulerAngles(rotation.isScalar() ? Vec3(0, 0, rotation.asFloat()) : rotation.asVec3());
    }
    if (const ContentNode& scale = node["scale"]) {
        // Two numbers leave depth unscaled: [2, 3] becomes (2, 3, 1).
        const bool flat = scale.isList() && scale.items().size() == 2;
        transform.setLocalScale(flat ? Vec3(scale.asVec2(), 1) : scale.asVec3());
    }
}

// Components of derived classes count too. The result is a separate list, so a component can be
// destroyed while it is in use.
List<Ptr<Component>> componentsOfClass(const SceneObject& object, const ClassType& type) {
    return List<Ptr<Component>>(object.componentList()).filter([&](const Ptr<Component>& component) {
        return component->fields().type->derivesFrom(type);
    });
}

/// Builds the object tree of one file.
class Builder {
public:
    Ptr<SceneObject> build(const ContentNode& root, const std::string& name) {
        Made made = makeObject(root, nullptr);
        // Set before `apply`, so that a `name` in the file wins over it.
        made.object->setName(name);
        apply(*made.object, root, made.slot);
        _binder.bindAll();
        // Looked up last, since the slot may be an object that this file adds. Without the key,
        // the template passes on the slot of the one it extends.
        if (const ContentNode& slot = root["slot"]) {
            made.slot = &findInner(*made.object, slot, slot.asString());
        }
        if (made.slot) {
            slots[made.object->instanceId()] = made.slot;
        }
        return made.object;
    }

private:
    struct Made {
        Ptr<SceneObject> object;
        Ref<SceneObject> slot;
    };

    Made makeObject(const ContentNode& node, SceneObject* parent) {
        // `extends` wins when a node has both keys.
        const ContentNode& base = node["extends"] ? node["extends"] : node["use"];
        if (!base) {
            // The root becomes a template object, while the others are created directly under
            // their parent.
            return {parent ? SceneObject::create("Object", parent).lock() : SceneObject::createTemplate("Object"), {}};
        }
        Ptr<SceneObject> original;
        base.blame([&] { original = Assets::load<SceneObject>(base.asString()); });
        Cloner cloner;
        const Ptr<SceneObject> object = cloner.copy(*original, original->name(), parent, nullptr);
        if (parent) {
            // Runs before the node's own keys are applied, so a `layer` in the file has the last
            // word. A root that extends a template is not marked as embedded: the insides it
            // inherits count as its own.
            inheritLayer(*object, parent->layer());
            _binder.markEmbedded(*object);
        }
        // The slot is recorded for the original, so it is translated to the matching object of
        // this copy. A template without a slot gets an empty entry in the table.
        return {object, cloner.copies().copyOf(slots[original->instanceId()])};
    }

    // The order matters. Removals come first so that a removed component can be added afresh, and
    // shorthands find the components in place. Overrides run before this node's children exist, so
    // their paths reach only what the object already had.
    void apply(SceneObject& object, const ContentNode& node, const Ref<SceneObject>& slot) {
        checkKeys(node);
        _binder.markDeclared(object);
        applyBasics(object, node);
        for (const ContentNode& name : node["remove"].items()) {
            remove(object, name);
        }
        applyComponents(object, node);
        applyPose(*object.transform(), node);
        for (const Shorthand& shorthand : shorthands) {
            node.blame([&] { shorthand(object, node); });
        }
        for (const ContentNode& inner : node["override"].members()) {
            // No slot is passed, so children listed in an override go directly under the
            // overridden object unless they name a parent.
            apply(findInner(object, inner, inner.key()), inner, nullptr);
        }
        for (const ContentNode& child : node["children"].items()) {
            const ContentNode& place = child["parent"];
            // An explicit `parent` wins over the slot, and the slot over the object itself.
            // Children are made in order, so `parent` can name one listed earlier.
            addChild(place ? findInner(object, place, place.asString()) : slot ? *slot : object, child);
        }
    }

    void addChild(SceneObject& parent, const ContentNode& node) {
        // Each round builds a separate object. A `repeat` of 3 makes three, and 0 or less makes
        // none.
        for (int i = node["repeat"].intOr(1); i > 0; --i) {
            const Made made = makeObject(node, &parent);
            apply(*made.object, node, made.slot);
        }
    }

    SceneObject& findInner(SceneObject& object, const ContentNode& place, const std::string& path) const {
        const List<SceneObject*> found = _binder.findBelow(object, path);
        if (found.empty()) {
            place.fail(format("there is no object '{0}' in '{1}'", path, object.name()));
        }
        return *found.front();
    }

    // A name is tried as a component class first. "Canvas" removes the object's Canvas component
    // if it has one, otherwise the best descendant of that name.
    void remove(SceneObject& object, const ContentNode& name) const {
        const ClassType* type = ComponentClasses::find(name.asString());
        if (type && !componentsOfClass(object, *type).empty()) {
            name.blame([&] { componentsOfClass(object, *type).front()->destroyComponentNow(); });
        } else {
            findInner(object, name, name.asString()).destroyNow();
        }
    }

    void applyComponents(SceneObject& object, const ContentNode& node) {
        const ContentNode& listed = node["components"];
        // `components` can be a list of class names without fields, or a map from class to fields.
        // Components written directly as keys of the node follow after it.
        for (const ContentNode& entry : listed.isList() ? listed.items() : listed.members()) {
            if (listed.isList()) {
                applyComponent(object, entry.asString(), ContentNode(), entry);
            } else {
                applyComponent(object, entry.key(), entry, entry);
            }
        }
        for (const ContentNode& member : node.members()) {
            if (namesComponent(member.key())) {
                applyComponent(object, member.key(), member, member);
            }
        }
    }

    /// `name` is a class, or "Class#2" for the object's second component of it.
    void applyComponent(SceneObject& object, const std::string& name, const ContentNode& fields,
                        const ContentNode& place) {
        const std::vector<std::string> parts = text::split(name, '#');
        // "Light#2" gives index 1. "Light#0" and "Light#x" both give -1, which is refused below.
        const int index = parts.size() > 1 ? text::tryParseInt(parts[1]).value_or(0) - 1 : 0;
        const ClassType* type = ComponentClasses::find(parts[0]);
        if (!type || index < 0 || !type->derivesFrom(Component::staticType())) {
            place.fail(format("unknown component '{0}'", name));
        }
        // A component already there is changed in place, even if its class is derived from the
        // named one. Its own class is passed as the inherited one, so its unbound references raise
        // no error.
        if (const List<Ptr<Component>> present = componentsOfClass(object, *type); present.hasIndex(index)) {
            return _binder.readComponent(*present[index], fields, place, present[index]->fields().type);
        }
        // Naming a derived class can upgrade an inherited component of the base class instead of
        // adding a second one beside it.
        const Ptr<Component> old = findInheritedBase(object, *type);
        const ClassType* inherited = old ? old->fields().type : nullptr;
        Ptr<Component> component;
        place.blame([&] {
            component = type->create().as<Component>();
            if (old) {
                Cloner::upgrade(*old, component);
            } else {
                object.addComponent(component);
            }
        });
        _binder.readComponent(*component, fields, place, inherited);
    }

    Ptr<Component> findInheritedBase(const SceneObject& object, const ClassType& type) const {
        return List<Ptr<Component>>(object.componentList()).find([&](const Ptr<Component>& component) {
            const ClassType& present = *component->fields().type;
            // A class without its own field table reports that of a base class, so its true class
            // cannot be compared here and it is passed over. `hasRead` excludes components this
            // file has already configured; those stay, and the derived one is added next to them.
            const bool hasOwnTable = present.id() == typeid(*component.get());
            return hasOwnTable && &present != &type && type.derivesFrom(present) && !_binder.hasRead(*component);
        });
    }

    ReferenceBinder _binder;
};

} // namespace

Ref<SceneObject> find(std::string_view name) {
    return Assets::find<SceneObject>(name);
}

Ref<SceneObject> instantiate(std::string_view name, ObjectArg parent) {
    // The qualified name picks the engine's function that copies an object, not this one.
    return tw::instantiate(*Assets::load<SceneObject>(name), parent);
}

Ptr<SceneObject> build(const ContentNode& root, const std::string& name) {
    return Builder().build(root, name);
}

Ptr<SceneObject> parse(std::string_view yaml, std::string fileName) {
    // The parsed node is a temporary that lives until `build` returns, which covers the binder's
    // pointers into it.
    return build(ContentNode::parse(yaml, std::move(fileName)), "Template");
}

void addShorthands(std::vector<std::string> keys, Shorthand apply) {
    shorthandKeys.append(keys);
    shorthands.push_back(std::move(apply));
}

void reset() {
    shorthandKeys.clear();
    shorthands.clear();
    slots.clear();
}

} // namespace tw::Templates
