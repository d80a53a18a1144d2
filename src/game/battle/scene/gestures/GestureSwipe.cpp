/*
 * Grades a swipe against one asked direction while a pointer shows the time passing. Each frame
 * `followFinger` adds the finger's distance to totals by direction and may return a grade; a grade
 * or the end of the time completes the gesture, with `Normal` when the time decides. `_isProcess`
 * lets frames through from `startGesture` until that completion or a reset.
 */
#include "game/battle/scene/gestures/GestureSwipe.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tw {

TW_ENUM_VALUES(GestureSwipe::SwipeDirection, Up, Down, Left, Right);
TW_FIELDS(GestureSwipe, pointer, swipeDirection, _minSwipeDist, _swipeFault, accelerationPow);

void GestureSwipe::startGesture() {
    Gesture::startGesture();
    _isProcess = true;
    applyGestureView();
}

void GestureSwipe::resetGesture() {
    Gesture::resetGesture();
    _isSwipe = false;
    _isProcess = false;
}

void GestureSwipe::frameUpdate() {
    if (!_isProcess) {
        return;
    }
    const std::optional<QTEResult> result = followFinger();
    if (result || isTimeOver()) {
        _isSwipe = false;
        _isProcess = false;
        gestureComplete(result.value_or(QTEResult::Normal));
    } else {
        applyGestureView();
    }
}

// Every device we ship on has a touch screen or a mouse, so no key press stands in for a swipe.
std::optional<QTEResult> GestureSwipe::followFinger() {
    if (Input::pointerDown()) {
        _isSwipe = true;
        _fingerStartPos = Input::pointerPosition();
        _delta = {};
    }
    if (_isSwipe && Input::pointerHeld()) {
        // With a minimum of 100, a finger resting 40 pixels along the asked direction gives totals
        // of 40, 80 and 120, and so earns `Good` on the third frame.
        addMovement(Input::pointerPosition() - _fingerStartPos);
        if (askedTotal() >= _minSwipeDist) {
            return QTEResult::Good;
        }
    }
    return _isSwipe && Input::pointerUp() ? std::optional(gradeRelease()) : std::nullopt;
}

void GestureSwipe::addMovement(Vec2 distance) {
    _delta[static_cast<int>(distance.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)] += std::abs(distance.x);
    _delta[static_cast<int>(distance.y > 0 ? SwipeDirection::Up : SwipeDirection::Down)] += std::abs(distance.y);
}

QTEResult GestureSwipe::gradeRelease() const {
    const float asked = askedTotal();
    const bool isLongEnough = Vec2::distance(Input::pointerPosition(), _fingerStartPos) >= _minSwipeDist;
    // If the asked total is 50 and the fault 0.2, a total counts above 10: 8 sideways leaves one
    // counting direction, 12 makes two and spoils the swipe. Without `asked > 0`, a swipe purely
    // in one wrong direction would pass.
    const auto counts = [&](float total) { return total > asked * _swipeFault; };
    const bool isStraight = asked > 0 && std::count_if(_delta.begin(), _delta.end(), counts) == 1;
    return isLongEnough && isStraight ? QTEResult::Good : QTEResult::Normal;
}

void GestureSwipe::applyGestureView() {
    const float frameWidth = RectTransform::of(pointer->object()->parent())->size().x;
    pointer->setAnchoredPosition({progress(accelerationPow) * frameWidth, pointer->anchoredPosition().y});
}

} // namespace tw
