/*
 * Drives the global time scale from a curve and hands it back afterwards. `UpdateTime` and the
 * glide both go through `setTime`, where `_lastTimeValue` records whether this action holds the
 * scale; `StopAndGoToEnd` and `Stop` act on the scale only if it does.
 */
#include "game/battle/scene/cutscenes/TimeScaleCurveAction.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/timeline/Cutscene.h"
#include "engine/tween/Tweens.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"

namespace tw {
namespace {

constexpr float kGlideSeconds = 0.25f;
constexpr const char* kGlide = "slowmo";

} // namespace

TW_FIELDS(TimeScaleCurveAction, Curve, mandatorySlowmo, isDoubleSlowmo, isQTESlowmo);

void TimeScaleCurveAction::turnOnSlowMo() {
    _slowmoEnabled = true;
}

void TimeScaleCurveAction::StopAndGoToEnd() {
    if (std::exchange(_slowmoEnabled, false) && _lastTimeValue) {
        // Stopped at 0.4, it runs the curve from 0.4 to 1 in a quarter of a second of real time;
        // scaled time would stretch the glide by the very slowness it ends.
        Tweens::value(object(), *_lastTimeValue, 1, bind(this, &TimeScaleCurveAction::glide),
                      {.name = kGlide, .time = kGlideSeconds, .ignoreTimeScale = true});
    }
}

void TimeScaleCurveAction::setTime(float timeValue) {
    // Reaching 1 gives up the hold, and the battle's own scale is set instead of the curve's last
    // value.
    _lastTimeValue = timeValue < 1 ? std::optional(timeValue) : std::nullopt;
    if (!Curve.keys().empty()) {
        const float slowed = Curve.evaluate(timeValue) / (isDoubleSlowmo ? 2 : 1);
        Time::setTimeScale(_lastTimeValue ? slowed : CutscenePlayer::timeScaleMod);
    }
}

void TimeScaleCurveAction::Trigger() {
    _previousScale = Time::timeScale();
}

void TimeScaleCurveAction::UpdateTime(float time, float) {
    if (_slowmoEnabled) {
        // An inactive object counts as finished, so it can't keep the battle slow.
        setTime(object()->activeInHierarchy() ? progressAt(time) : 1);
    }
}

void TimeScaleCurveAction::Pause() {
    Tweens::stop(object(), kGlide);
}

void TimeScaleCurveAction::Stop() {
    Tweens::stop(object(), kGlide);
    if (_lastTimeValue) {
        setTime(1);
    }
}

void TimeScaleCurveAction::Reverse() {
    _lastTimeValue.reset();
    Time::setTimeScale(_previousScale);
}

void TimeScaleCurveAction::glide(float timeValue) {
    // A gesture may run out during a pause, which the glide must not lift.
    if (cutscene()->state() != Cutscene::State::Paused) {
        setTime(timeValue);
    }
}

} // namespace tw
