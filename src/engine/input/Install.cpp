/*
 * Hooks input into the frame loop: polled state advances in the input phase and is reset at
 * shutdown.
 */
#include "engine/input/Install.h"

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

namespace tw {

void installInput() {
    FrameLoop::add(FramePhase::Input, &Input::beginFrame);
    FrameLoop::atShutdown(&Input::reset);
}

} // namespace tw
