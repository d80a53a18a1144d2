/*
 * Registers the tween component class, and hooks the list of tweens into the frame loop's
 * animation phase and its shutdown.
 */
#include "engine/tween/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

namespace tw {

void installTweens() {
    ComponentClasses::add<TweenAnimation>();
    FrameLoop::add(FramePhase::Animation, Tween::advanceAll);
    FrameLoop::atShutdown(Tween::forgetAll);
}

} // namespace tw
