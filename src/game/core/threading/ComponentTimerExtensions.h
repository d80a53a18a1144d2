// Timers that run as routines of a component, and so end with it.
#pragma once

#include "base/Delegate.h"
#include "base/Routine.h"

namespace tw {

class Component;

/// Needed only to stop a timer; dropping it leaves the timer running.
struct BehaviourTimer {
    Routine routine;

    explicit operator bool() const { return static_cast<bool>(routine); }
};

/// Calls `action` after `delay` seconds of game time, or of real time with `ignoreTimeScale`. The handle is empty
/// when the component no longer exists.
BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, bool ignoreTimeScale,
                                   Action<> action);
BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, Action<> action);
BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, Action<> action);

/// Stops the timer, if there is one, and empties the handle. The routine itself knows its component, so it needs no
/// second argument. (An object's layout transform, where it has one, is `RectTransform::of`.)
void StopBehaviourTimer(BehaviourTimer& handle);

} // namespace tw
