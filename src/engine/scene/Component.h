#pragma once

#include "base/Record.h"
#include "base/Routine.h"
#include "engine/scene/SceneObject.h"

namespace tw {

class CloneMap;

/// A piece of behaviour or data on a `SceneObject`. A class that templates may name has a default constructor, says
/// `TW_CLASS`, lists what a template sets with `TW_FIELDS` and is added to `ComponentClasses`. Copies of an object
/// take over exactly those fields, and leave out a component without a table of its own. Constructors cannot reach the
/// object yet: do such work in `whenCreated`.
///
/// An exception that leaves a hook is logged, and the game goes on.
class Component : public virtual Object {
public:
    TW_CLASS(Component, Object);

    Component();
    ~Component() override;

    const Ref<SceneObject>& object() const { return _object; }
    const Ref<Transform>& transform() const { return _object->transform(); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True from `whenEnabled` to `whenDisabled`: enabled, on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> getComponent() const {
        return _object->getComponent<T>();
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        return _object->getComponentInChildren<T>(includeInactive);
    }
    template <class T>
    List<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        return _object->getComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> getComponentInParent(bool includeInactive = false) const {
        return _object->getComponentInParent<T>(includeInactive);
    }

    /// Takes this component off its object at the end of the frame; the object stays.
    void destroyComponent();
    void destroyComponentNow();

    /// Runs the first step at once and one step a frame after that. The routine ends when the object is deactivated
    /// or this component is destroyed (not when it is merely disabled). On an inactive object nothing runs.
    /// Keep a copy of the routine to `stop` it. See Waits.h for what it can await.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    /// Called by whoever wrote to the field table behind the setters' backs: a template, a clip, the inspector.
    virtual void whenFieldsChanged() {}
    /// The content check calls this on templates; throw to report a fault that the field table cannot see.
    virtual void checkContent() const {}

protected:
    /// Just put on an object by `addComponent` or a template, active or not: the place to add components that this one
    /// cannot do without. Copies don't get this call.
    virtual void whenAttached() {}
    /// This is a new copy of `original` with its fields set: take over state that is in no field.
    virtual void whenCopied(const Component& original, const CloneMap& copies);
    /// Once, when the object is first active in a scene, even if this component is disabled.
    virtual void whenCreated() {}
    virtual void whenEnabled() {}
    /// Once, before the first `frameUpdate`, and after whatever the creator does in the same call.
    virtual void whenStarted() {}
    virtual void whenDisabled() {}
    /// Only after `whenCreated`. References to the object and its children still hold.
    virtual void whenDestroyed() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void whenParentChanged() {}
    /// A direct child was added, removed, moved among its siblings, or switched on or off.
    virtual void whenChildrenChanged() {}

private:
    friend class SceneObject;
    friend class ComponentRunner;
    friend class Cloner;

    // Every frame while active and enabled. Override them as usual; they are private because these defaults take the
    // component off the frame's lists, so an override must not call them.
    virtual void frameUpdate();
    /// After all `frameUpdate`s, routines and animation.
    virtual void lateUpdate();
    /// After the frame is drawn.
    virtual void endOfFrame();

    Ref<SceneObject> _object;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
    /// Bit sets over the runner's lists: those that hold this component, and those it has no use for.
    std::uint8_t _listed = 0;
    std::uint8_t _unusedHooks = 0;
};

} // namespace tw
