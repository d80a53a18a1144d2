#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Calls the hooks of components and steps their routines, logging whatever they throw. Any hook may switch, move or
/// destroy anything, so nothing here trusts what it saw before a call: it compares a component's state with the one it
/// should be in, and destroyed objects keep their memory until the frame ends.
class ComponentRunner {
public:
    enum Pass { kUpdate, kLateUpdate, kEndOfFrame, kPassCount };

    static void call(Component& component, void (Component::*hook)());
    /// Runs the hooks that are due after the component or its object was switched.
    static void sync(Component& component);
    /// In two rounds, so that whatever is enabled finds all the others created.
    static void sync(const std::vector<Ptr<Component>>& components);
    /// Disables the component and runs its last hook.
    static void finish(Component& component);

    static void startNewComponents();
    static void runPass(Pass pass);

    static void startRoutine(Component& owner, Routine routine);
    static void stopRoutines(Component& owner);
    static void stepRoutines(bool atEndOfFrame);
    static void resumeCurrentRoutineAtEndOfFrame();

    static void destroyLater(Ref<SceneObject> object, float delay);
    static void destroyLater(Ref<Component> component);
    static void destroyDue();
    static void keepUntilFrameEnd(Ptr<Object> destroyed);
    static void freeDestroyed();

    static void reset();

private:
    static void createIfDue(Component& component);
    static void enlist(Component& component);
};

} // namespace tw
