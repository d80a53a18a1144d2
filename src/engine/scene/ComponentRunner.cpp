/*
 * Brings each component's flags in line with the state of its object and runs the hooks that
 * follow from the difference. `sync` creates, then enables or disables, and puts a component that
 * begins to run on the unstarted list and the pass lists. The frame loop works through those lists
 * in its own order. They are pruned after a pass, so switching a component off never edits a list
 * that is being walked. Deferred destruction waits for `destroyDue`, and memory kept for late
 * users goes in `freeDestroyed`.
 */
#include "engine/scene/ComponentRunner.h"

#include "engine/scene/Console.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/Time.h"

#include <list>

namespace tw {

namespace {

struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    // The frame of the latest step. It keeps a routine started in `frameUpdate` from stepping a
    // second time in the same frame.
    std::int64_t lastFrame = 0;
    bool waitsForEndOfFrame = false;
};

struct DoomedObject {
    Ref<SceneObject> object;
    double time;
};

struct State {
    std::vector<Ptr<Component>> unstarted;
    std::vector<Ptr<Component>> passes[ComponentRunner::kPassCount];
    // A linked list, because `currentRoutine` and the entry being stepped must stay in place when
    // a step starts another routine.
    std::list<RunningRoutine> routines;
    RunningRoutine* currentRoutine = nullptr;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ptr<Object>> destroyed;
} state;

std::string describe(const Component& component) {
    const std::string name = typeName(typeid(component));
    return component.object() ? name + " on " + component.object()->path() : name;
}

bool isOnActiveObject(const Component& component) {
    const SceneObject* object = component.object().get();
    return object && object->activeInHierarchy();
}

void step(RunningRoutine& running) {
    // Keeps the owner alive through the step, which may destroy it; the catch block still
    // describes it.
    const Ptr<Component> owner = running.owner.lock();
    // Steps nest when a routine starts another one, so the outer entry is put back afterwards.
    RunningRoutine* outer = std::exchange(state.currentRoutine, &running);
    running.lastFrame = Time::frameCount();
    running.waitsForEndOfFrame = false;
    try {
        running.routine.step();
    } catch (...) {
        Console::exception("a routine of " + describe(*owner));
    }
    state.currentRoutine = outer;
}

} // namespace

void ComponentRunner::call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        Console::exception(describe(component));
    }
}

void ComponentRunner::createIfDue(Component& component) {
    if (!component._created && !component._dying && isOnActiveObject(component)) {
        // Set before the call, so that a hook that switches its own object is not created twice.
        component._created = true;
        call(component, &Component::whenCreated);
    }
}

void ComponentRunner::sync(Component& component) {
    createIfDue(component);
    // Worked out after `whenCreated`, which may have disabled the component or destroyed the
    // object.
    const bool shouldRun = component._enabled && !component._dying && isOnActiveObject(component);
    // The flag changes before the hook runs. If `whenEnabled` disables its own component, the
    // nested `sync` finds true against false and calls `whenDisabled` at once.
    if (std::exchange(component._running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        enlist(component);
    }
    call(component, shouldRun ? &Component::whenEnabled : &Component::whenDisabled);
}

void ComponentRunner::sync(const std::vector<Ptr<Component>>& components) {
    for (const Ptr<Component>& component : components) {
        createIfDue(*component);
    }
    for (const Ptr<Component>& component : components) {
        sync(*component);
    }
}

void ComponentRunner::finish(Component& component) {
    // From here on `sync` can neither create nor enable, so a running component gets
    // `whenDisabled`. A second `finish` calls no hook again.
    component._dying = true;
    sync(component);
    if (std::exchange(component._created, false)) {
        call(component, &Component::whenDestroyed);
    }
    stopRoutines(component);
}

void ComponentRunner::enlist(Component& component) {
    // A component switched off and on before its start is listed twice; `_started` lets only one
    // entry through.
    if (!component._started) {
        state.unstarted.emplace_back(&component);
    }
    for (int pass = 0; pass < kPassCount; ++pass) {
        // With `_listed` 1 and `_unusedHooks` 2, only the bit 4 is free, so the component joins
        // the end-of-frame list alone.
        if (!((component._listed | component._unusedHooks) & 1 << pass)) {
            component._listed |= 1 << pass;
            state.passes[pass].emplace_back(&component);
        }
    }
}

void ComponentRunner::startNewComponents() {
    while (!state.unstarted.empty()) {
        // The list is swapped out because `whenStarted` may enlist more; the outer loop repeats
        // until none are left.
        for (const Ptr<Component>& component : std::exchange(state.unstarted, {})) {
            if (component->_running && !std::exchange(component->_started, true)) {
                call(*component, &Component::whenStarted);
            }
        }
    }
}

void ComponentRunner::runPass(Pass pass) {
    constexpr void (Component::*kHooks[])() = {&Component::frameUpdate, &Component::lateUpdate, &Component::endOfFrame};
    std::vector<Ptr<Component>>& components = state.passes[pass];
    // The count is fixed, so what a hook enlists waits for the next run of this pass. Indexing
    // survives the vector growing meanwhile.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component._running && component._started) {
            call(component, kHooks[pass]);
        }
    }
    // The bit and the entry go together. A component switched off and on again before this point
    // keeps both, and so is never listed twice.
    std::erase_if(components, [bit = 1 << pass](const Ptr<Component>& component) {
        if (!component->_running || component->_unusedHooks & bit) {
            component->_listed &= ~bit;
        }
        return !(component->_listed & bit);
    });
}

void ComponentRunner::startRoutine(Component& owner, Routine routine) {
    if (owner._dying || !isOnActiveObject(owner)) {
        routine.stop();
        return;
    }
    owner._hasRoutines = true;
    state.routines.push_back({&owner, std::move(routine)});
    step(state.routines.back());
}

void ComponentRunner::stopRoutines(Component& owner) {
    if (!std::exchange(owner._hasRoutines, false)) {
        return;
    }
    // Entries are stopped but stay in the list, since this may run in the middle of a step;
    // `stepRoutines` removes them.
    for (RunningRoutine& running : state.routines) {
        if (running.owner == &owner) {
            running.routine.stop();
        }
    }
}

void ComponentRunner::stepRoutines(bool atEndOfFrame) {
    // Routines started meanwhile join the list's end, and have had their step.
    auto running = state.routines.begin();
    for (std::size_t left = state.routines.size(); left > 0; --left, ++running) {
        // A routine that steps in frame 7 and asks for the end of the frame steps again in frame
        // 7, so `lastFrame` does not count there. In frame 8 it is due as usual.
        const bool due = atEndOfFrame || running->lastFrame != Time::frameCount();
        if (due && running->waitsForEndOfFrame == atEndOfFrame && running->owner) {
            step(*running);
        }
    }
    state.routines.remove_if([](const RunningRoutine& entry) { return !entry.owner || entry.routine.isFinished(); });
}

void ComponentRunner::resumeCurrentRoutineAtEndOfFrame() {
    if (state.currentRoutine) {
        state.currentRoutine->waitsForEndOfFrame = true;
    }
}

void ComponentRunner::destroyLater(Ref<SceneObject> object, float delay) {
    state.doomedObjects.push_back({std::move(object), Time::internal::exactTime() + delay});
}

void ComponentRunner::destroyLater(Ref<Component> component) {
    state.doomedComponents.push_back(std::move(component));
}

void ComponentRunner::destroyDue() {
    // The last hooks may doom more.
    for (bool again = true; again;) {
        again = !state.doomedComponents.empty();
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (component) {
                component->destroyComponentNow();
            }
        }
        for (const DoomedObject& doomed : std::exchange(state.doomedObjects, {})) {
            // With the clock at 12.0, an entry for 12.5 goes back on the list and one for 12.0 is
            // destroyed. An entry whose object is already gone is dropped.
            if (doomed.object && doomed.time > Time::internal::exactTime()) {
                state.doomedObjects.push_back(doomed);
            } else if (doomed.object) {
                doomed.object->destroyNow();
                again = true;
            }
        }
    }
}

void ComponentRunner::keepUntilFrameEnd(Ptr<Object> destroyed) {
    state.destroyed.push_back(std::move(destroyed));
}

void ComponentRunner::freeDestroyed() {
    // Moved out first: a destructor may destroy more.
    const std::vector<Ptr<Object>> freed = std::exchange(state.destroyed, {});
}

void ComponentRunner::reset() {
    // `state` is already empty when the old one is torn down, so destructors may still call in
    // here.
    const State old = std::exchange(state, {});
}

} // namespace tw
