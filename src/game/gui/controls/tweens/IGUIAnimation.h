#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tw {

/// What every interface tween is told. Times are unscaled seconds.
struct AnimationSettings : virtual Object {
    Ref<SceneObject> target;
    float time = 1;
    float delay = 0;
    /// False from each start to the completion.
    bool isCompleted = false;
    Action<> onComplete;
};

struct FaderSettings : AnimationSettings {
    bool isFadeIn = false;
    /// The target takes no touches while it fades; with this it does again once it is opaque.
    bool blockRaycast = true;
    EaseCurveType easeType = EaseCurveType::linear;
};

struct NumberAdditionSettings : AnimationSettings {
    float from = 0;
    float to = 0;
    EaseCurveType easeType = EaseCurveType::linear;
    Action<float> onChange;
};

/// Sliding out moves towards the nearest edge of the screen, sliding in towards its centre.
struct SlidingSettings : AnimationSettings {
    bool slideIn = false;
    bool horizontal = false;
    /// 0 stands for the target's distance from its anchor.
    float offset = 0;
};

struct ScalingSettings : AnimationSettings {
    float from = 0;
    float to = 0;
};

/// One full turn in `time`.
struct RotateSettings : AnimationSettings {
    TweenLoopType loopType = TweenLoopType::none;
};

/// The interface's tweens. Starting one activates its target and completes the tween of the same kind that runs there;
/// different kinds run side by side. Without a target nothing happens.
class IGUIAnimation : public virtual Object {
public:
    virtual void fadeObject(const Ptr<FaderSettings>& settings) = 0;
    virtual void changeNumber(const Ptr<NumberAdditionSettings>& settings) = 0;
    virtual void slideObject(const Ptr<SlidingSettings>& settings) = 0;
    virtual void scaleObject(const Ptr<ScalingSettings>& settings) = 0;
    virtual void rotateObject(const Ptr<RotateSettings>& settings) = 0;
    /// Pauses the turning.
    virtual void stopTweenObject(const Ptr<RotateSettings>& settings) = 0;
    /// Ends the tweens on and below the target without completing them.
    virtual void stopAnimationRecursive(ObjectArg target) = 0;
};

} // namespace tw
