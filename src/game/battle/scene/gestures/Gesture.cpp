/*
 * Runs the clock and the life of a gesture widget. Starting notes the time on the clock that the
 * meta chose, so the meta must arrive before the start; derived widgets then read the share of
 * time passed and report a grade or a value. Reports pass only while `_isActive` holds. A grade is
 * first shown on the widget and then raised as an event, and stopping raises the hide event if the
 * widget was still active.
 */
#include "game/battle/scene/gestures/Gesture.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/steps/GestureMeta.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/core/localized/GUILocalized.h"

#include <cmath>

namespace tw {

TW_TABLE(Gesture) {
    TW_MEMBERS(successEffect, failEffect, gestureDuration, stopGesture, playSound);
    TW_OPTIONAL(_animator, _resultText);
}

Ref<RectTransform> Gesture::gestureRectTransform() const {
    return RectTransform::of(object());
}

void Gesture::setMeta(const Ptr<GestureChangedMeta>& meta) {
    _useGameTime = meta->useGameTime;
}

void Gesture::resetGesture() {
    _isActive = false;
    // The last showing's result may still be waiting for its frame.
    stopAllRoutines();
}

void Gesture::startGesture() {
    _isActive = true;
    _gestureStartTime = currentTime();
    _gestureIsPaused = false;
    if (_resultText) {
        _resultText->setText({});
    }
}

// Clearing the flag in the same step as testing it means that a second call cannot raise
// `onHideComplete` again.
void Gesture::stopGesture() {
    object()->setActive(false);
    if (std::exchange(_isActive, false)) {
        onHideComplete(this);
    }
}

// The animator may still be off from `waitForPlayer`, so it is turned on before the clip is
// played.
void Gesture::animateShow() {
    if (_animator) {
        _animator->setEnabled(true);
        _animator->play("Appearance");
    }
}

void Gesture::animateHide() {
    onHideComplete(this);
}

// An entry without a duration keeps the widget's own, and so does a missing entry.
Ptr<GestureSettings> Gesture::updateSettings(const std::string& settingsName) {
    const Ptr<GestureSettings>* settings = service<IBattleParameters>()->parameters()->gestures.find(settingsName);
    if (!settings || !*settings) {
        return nullptr;
    }
    gestureDuration = (*settings)->duration.value_or(gestureDuration);
    return *settings;
}

void Gesture::gestureComplete(QTEResult result) {
    if (_isActive) {
        showGestureResult(result);
        onGestureComplete(result);
    }
}

void Gesture::gestureData(int value) {
    if (_isActive) {
        onGestureData(value);
    }
}

float Gesture::currentTime() const {
    return _useGameTime ? Time::time() : Time::realtime();
}

bool Gesture::isTimeOver() const {
    return currentTime() > _gestureStartTime + _gestureTime;
}

// With 1 second passed of 2 and a power of 2 this gives 0.25. Powers below 1 count as 1. The
// result is not capped here, so it passes 1 once the time is over.
float Gesture::progress(float accelerationPow) const {
    if (_gestureTime <= 0) {
        return 0;
    }
    return std::pow((currentTime() - _gestureStartTime) / _gestureTime, std::max(accelerationPow, 1.0f));
}

// The exchange turns the animator off once per pause, though derived widgets may call this each
// frame. The clock is not stopped.
void Gesture::waitForPlayer() {
    if (!std::exchange(_gestureIsPaused, true) && _animator) {
        _animator->setEnabled(false);
    }
}

void Gesture::showGestureResult(QTEResult result) {
    if (_resultText) {
        object()->getOrAddComponent<GUILocalized>()->translate(result, _resultText);
    }
    if (_animator) {
        startRoutine(playResult(result));
    }
}

Routine Gesture::playResult(QTEResult result) {
    co_await nextFrame;
    // Only the result clip takes the widget away, so it must play also after `waitForPlayer`.
    _animator->setEnabled(true);
    _animator->setTrigger(enumName(result));
}

void Gesture::playSound(const std::string& soundId) {
    AudioHelper::playSound("SFXBattle_2D", soundId);
}

} // namespace tw
