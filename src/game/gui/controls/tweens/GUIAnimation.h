/*
 * Runs fades, number counts, slides and scalings through one component on the target, which
 * completes a running tween of the same kind first, while turns go straight to the tween package.
 */
#pragma once

#include "game/gui/controls/tweens/IGUIAnimation.h"

namespace tw {

class GUIAnimation : public IGUIAnimation {
public:
    void fadeObject(const Ptr<FaderSettings>& settings) override;
    void changeNumber(const Ptr<NumberAdditionSettings>& settings) override;
    void slideObject(const Ptr<SlidingSettings>& settings) override;
    void scaleObject(const Ptr<ScalingSettings>& settings) override;
    void rotateObject(const Ptr<RotateSettings>& settings) override;
    void stopTweenObject(const Ptr<RotateSettings>& settings) override;
    void stopAnimationRecursive(ObjectArg target) override;
};

} // namespace tw
