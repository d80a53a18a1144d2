/*
 * Makes waits that hold a clock and an end time fixed at creation, so time counts from the call
 * that makes them, not from the first poll.
 */
#include "engine/scene/Waits.h"

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/SceneInternals.h"

namespace tw::Wait {

namespace {

class Deadline final : public ICoroutineInstruction {
public:
    Deadline(double (*now)(), float duration) : _now(now), _end(now() + duration) {}

    bool ready() override { return _now() >= _end; }

private:
    double (*_now)();
    double _end;
};

} // namespace

Ptr<ICoroutineInstruction> seconds(float duration) {
    return make<Deadline>(&Time::internal::exactTime, duration);
}

Ptr<ICoroutineInstruction> realSeconds(float duration) {
    return make<Deadline>(&Time::internal::exactUnscaledTime, duration);
}

Ptr<ICoroutineInstruction> endOfFrame() {
    // The call itself asks for the wait; the null returned carries no condition.
    ComponentRunner::resumeCurrentRoutineAtEndOfFrame();
    return nullptr;
}

} // namespace tw::Wait
