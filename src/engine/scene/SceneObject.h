#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Weak.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Component;
class Scene;
class SceneObject;
class Transform;

/// A parameter that takes an object, any component of it (its transform, say), or nothing.
class ObjectArg {
public:
    ObjectArg(std::nullptr_t = nullptr) {}
    ObjectArg(SceneObject* object) : _object(object) {}
    ObjectArg(SceneObject& object) : _object(&object) {}
    ObjectArg(const Component* component);
    template <class T>
    ObjectArg(const Ref<T>& reference) : ObjectArg(reference.get()) {}
    template <class T>
    ObjectArg(const Ptr<T>& pointer) : ObjectArg(pointer.get()) {}

    explicit operator bool() const { return _object != nullptr; }
    SceneObject* get() const { return _object; }
    /// These throw when there is no object.
    SceneObject& operator*() const;
    SceneObject* operator->() const { return &**this; }

private:
    SceneObject* _object = nullptr;
};

/// A node of a scene: a name, a transform, components and ordered children. Its parent or its scene owns it; everyone
/// else holds a `Ref`, which tests false once the object is destroyed. A template is such a tree outside any scene:
/// nothing in it is ever active, and `instantiate` makes live copies of it.
class SceneObject final : public virtual Object {
public:
    /// An active object at its parent's origin and on its layer, or a root of the active scene.
    static Ref<SceneObject> create(std::string name, ObjectArg parent = nullptr);
    /// The root of a new template, which lasts as long as the pointer.
    static Ptr<SceneObject> createTemplate(std::string name);

    /// The first active object of the loaded scenes with that name, or at that path ("Canvas/Panel/Ok").
    static Ref<SceneObject> findActive(std::string_view path);
    static List<Ref<SceneObject>> findWithTag(std::string_view tag);
    /// Components of the loaded scenes by class or interface, root by root and depth first.
    template <class T>
    static Ref<T> findOfType(bool includeInactive = false) {
        return first<T>(search(nullptr, Reach::Everywhere, includeInactive, is<T>, true));
    }
    template <class T>
    static List<Ref<T>> findAllOfType(bool includeInactive = false) {
        return all<T>(search(nullptr, Reach::Everywhere, includeInactive, is<T>, false));
    }

    /// Use `create` or `createTemplate`.
    SceneObject(std::string name, const Ptr<Transform>& transform);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; see `Layers`.
    int layer() const { return _layer; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);
    /// Unique in the process, and rising in the order of creation.
    int instanceId() const { return _instanceId; }
    /// Empty for a template.
    Ref<Scene> scene() const;
    const Ref<Transform>& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// The hooks of all components that this switches have run when it returns.
    void setActive(bool active);

    Ref<SceneObject> parent() const;
    /// No parent makes it a root of its scene. The object becomes the last child.
    void setParent(ObjectArg parent, bool keepWorldPose = true);
    Ref<SceneObject> root();
    /// True for the object itself too.
    bool isChildOf(ObjectArg ancestor) const;
    int childCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> child(int index) const;
    /// A snapshot, so a loop over it may add, move and destroy.
    List<Ref<SceneObject>> children() const;
    int siblingIndex() const;
    /// An index out of range means the nearest end.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// The child, active or not, at a path of names ("Frame/Title"); the empty path is this object.
    Ref<SceneObject> find(std::string_view path);
    /// The nearest descendant of that name, active or not.
    Ref<SceneObject> findDescendant(std::string_view name) const;

    /// Its `whenCreated` and `whenEnabled` have run on return if the object is active. Adding a kind of `Transform`
    /// replaces the present one, keeping the pose.
    template <class T>
    Ref<T> addComponent() {
        const Ptr<T> component = make<T>();
        addComponent(component);
        return component;
    }
    Ref<Component> addComponent(const Ptr<Component>& component);
    template <class T>
    Ref<T> getOrAddComponent() {
        const Ref<T> component = getComponent<T>();
        return component ? component : addComponent<T>();
    }

    // T is a class or an interface. A search always looks at this object itself, active or not; below and above it,
    // it passes over objects that are switched off unless told otherwise.
    template <class T>
    Ref<T> getComponent() const {
        return Ref<T>(dynamic_cast<T*>(ownComponent(is<T>)));
    }
    template <class T>
    List<Ref<T>> getComponents() const {
        return all<T>(search(this, Reach::Self, true, is<T>, false));
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        return first<T>(search(this, Reach::Down, includeInactive, is<T>, true));
    }
    template <class T>
    List<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        return all<T>(search(this, Reach::Down, includeInactive, is<T>, false));
    }
    template <class T>
    Ref<T> getComponentInParent(bool includeInactive = false) const {
        return first<T>(search(this, Reach::Up, includeInactive, is<T>, true));
    }
    template <class T>
    List<Ref<T>> getComponentsInParent(bool includeInactive = false) const {
        return all<T>(search(this, Reach::Up, includeInactive, is<T>, false));
    }

    /// At the end of the frame; until then the object stays where it is and works on.
    void destroy();
    /// After so many seconds of game time.
    void destroyAfter(float seconds);
    void destroyNow();
    /// Makes the object a root that no unloading of a scene destroys.
    void keepAcrossScenes();

    // For the engine's own walks, which neither copy nor change the tree.
    SceneObject* parentPointer() const { return _parent; }
    const std::vector<Ptr<SceneObject>>& childList() const { return _children; }
    const std::vector<Ptr<Component>>& componentList() const { return _components; }

private:
    friend class Component;
    friend class Cloner;
    friend class Scene;

    enum class Reach { Self, Down, Up, Everywhere };
    using Test = bool (*)(Component*);
    using Found = std::vector<Component*>;

    template <class T>
    static bool is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> first(const Found& found) {
        return found.empty() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(found.front()));
    }
    template <class T>
    static List<Ref<T>> all(const Found& found) {
        List<Ref<T>> result;
        for (Component* component : found)
            result.push_back(Ref<T>(dynamic_cast<T*>(component)));
        return result;
    }
    static Found search(const SceneObject* start, Reach reach, bool includeInactive, Test test, bool firstOnly);
    Component* ownComponent(Test test) const;

    void insert(const Ptr<Component>& component);
    void replaceTransform(const Ptr<Transform>& transform);
    void remove(Component& component);
    std::vector<Ptr<SceneObject>>* siblings() const;
    void link(SceneObject* parent, Scene* scene);
    void unlink();
    void moveTo(SceneObject* parent, Scene* scene, bool keepWorldPose);
    void enterScene(Scene* scene);
    void refreshActive();
    void markActive(std::vector<Ptr<Component>>& switched);
    void collectComponents(std::vector<Ptr<Component>>& components) const;
    void notifyChildrenChanged();
    void notifyParentChanged();
    void markDying();
    bool canLeaveDyingTree(const SceneObject* parent) const;
    void leaveDyingTree();
    void expireTree();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    int _instanceId;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    bool _destroyedHere = false; // the root of a destruction, as opposed to a descendant that goes with it
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Ref<Transform> _transform;
    std::vector<Ptr<Component>> _components;
    std::vector<Ptr<SceneObject>> _children;
};

/// A deep copy of a template or a live object, named "<name>(Clone)", with the original's local pose: the last child of
/// `parent`, or a root of the active scene. References within the original lead to the copy's own objects.
Ref<SceneObject> instantiate(SceneObject& original, ObjectArg parent = nullptr);
Ref<SceneObject> instantiate(const Ref<SceneObject>& original, ObjectArg parent = nullptr);
Ref<Component> instantiateWith(const Component& original, ObjectArg parent);

/// Copies a component's whole object and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> instantiate(const Ref<T>& original, ObjectArg parent = nullptr) {
    return instantiateWith(*original, parent).template as<T>();
}

} // namespace tw
