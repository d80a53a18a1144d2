#pragma once

#include "base/Routine.h"

/// What a component's routine can `co_await`, besides `nextFrame`, another routine and the game's own wait objects.
namespace tw::Wait {

/// Game time: slowed, or stopped, by the time scale.
Ptr<ICoroutineInstruction> seconds(float duration);
Ptr<ICoroutineInstruction> realSeconds(float duration);
/// Resumes after this frame is drawn.
Ptr<ICoroutineInstruction> endOfFrame();

} // namespace tw::Wait
