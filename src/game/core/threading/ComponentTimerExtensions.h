// Timers that run as routines of a component, and so end with it.
#pragma once

#include "base/Delegate.h"
#include "base/Routine.h"

namespace tw {

class Component;

/// Calls `action` after `delay` seconds of game time, or of real time with `ignoreTimeScale`. The handle is empty
/// when the component no longer exists.
Routine StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, bool ignoreTimeScale,
                            Action<> action);
Routine StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, Action<> action);
Routine StartBehaviourTimer(const Ref<Component>& behaviour, float delay, Action<> action);

/// Stops the timer, if there is one, and empties the handle.
void StopBehaviourTimer(Routine& handle);

} // namespace tw
