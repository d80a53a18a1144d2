#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

/// Slow motion: the engine's time scale follows `Curve` over the action, and is the battle's again at its end.
class TimeScaleCurveAction : public TimelineAction {
    TW_CLASS(TimeScaleCurveAction, TimelineAction);

    void turnOnSlowMo();
    /// Glides through the rest of the curve in a moment, and stays off until `turnOnSlowMo`.
    void StopAndGoToEnd();
    /// From 0 to 1.
    void setTime(float timeValue);

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void Pause() override;
    void Stop() override;
    /// Our timeline keeps no list of values to restore on a set-back, and has no authoring mode with its own way
    /// of restoring: setting the action back puts back the time scale it found, and a stop the battle's speed.
    void Reverse() override;

    AnimationCurve Curve;
    /// Plays even where the battle wants no slow motion.
    bool mandatorySlowmo = false;
    /// Halves the curve.
    bool isDoubleSlowmo = false;
    /// Belongs to a gesture, and ends with it.
    bool isQTESlowmo = false;

private:
    void glide(float timeValue);

    bool _slowmoEnabled = true;
    float _previousScale = 1;
    /// Absent while the time scale is not this action's.
    std::optional<float> _lastTimeValue;
};

} // namespace tw
