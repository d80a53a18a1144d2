/*
 * Runs a delayed action as a routine of a component, once or in a loop, and hands that routine
 * back in a handle for stopping it. The shorter overloads fill in the missing flags and forward to
 * the full one, which alone creates and starts the routine.
 */
#include "game/core/threading/ComponentTimerExtensions.h"

#include "engine/scene/Component.h"
#include "engine/scene/Waits.h"

namespace tw {
namespace {

// Parameters are taken by value because the routine lives on after the call that made it.
Routine runTimer(float delay, bool repeatable, bool ignoreTimeScale, Action<> action) {
    do {
        // A single real-time timer with no delay fires at once; a repeating one must still let the frame end.
        if (!ignoreTimeScale || delay > 0 || repeatable) {
            // Made anew in each round, so a repeating timer counts its delay again only after the
            // action has returned.
            const Ptr<ICoroutineInstruction> wait = ignoreTimeScale ? Wait::realSeconds(delay) : Wait::seconds(delay);
            co_await wait;
        }
        action();
    } while (repeatable);
}

} // namespace

BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, bool ignoreTimeScale,
                                   Action<> action) {
    if (!behaviour)
        return {};
    const Routine timer = runTimer(delay, repeatable, ignoreTimeScale, std::move(action));
    behaviour->startRoutine(timer);
    return {timer};
}

BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, bool repeatable, Action<> action) {
    return StartBehaviourTimer(behaviour, delay, repeatable, false, std::move(action));
}

BehaviourTimer StartBehaviourTimer(const Ref<Component>& behaviour, float delay, Action<> action) {
    return StartBehaviourTimer(behaviour, delay, false, false, std::move(action));
}

void StopBehaviourTimer(BehaviourTimer& handle) {
    // The handle is emptied before the routine is stopped.
    std::exchange(handle, {}).routine.stop();
}

} // namespace tw
