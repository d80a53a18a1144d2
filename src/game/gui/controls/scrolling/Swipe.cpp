/*
 * Collects the movement in four directional sums while the pointer is held, and on release raises
 * `onSwipe` if the stroke was long enough, quick enough and clearly in one direction.
 */
#include "game/gui/controls/scrolling/Swipe.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace tw {

TW_TABLE(Swipe) {}

void Swipe::frameUpdate() {
    if (Input::pointerDown()) {
        _startTime = Time::realtime();
        _fingerStartPos = Input::pointerPosition();
        _delta = {};
    }
    // Measured from the start of the press, not from the previous frame, so the sums grow with
    // every held frame and serve only for comparison with each other.
    const Vec2 offset = Input::pointerPosition() - _fingerStartPos;
    if (Input::pointerHeld()) {
        addMovement(offset);
    }
    if (!Input::pointerUp() || !_startTime) {
        return;
    }
    // Taking the start time empties it, so another release without a new press is ignored.
    const float milliseconds = (Time::realtime() - *std::exchange(_startTime, {})) * 1000;
    const std::optional<SwipeDirection> found = direction();
    if (found && offset.length() >= MinimumDistance && milliseconds <= MaximumDurationMs) {
        onSwipe(*found);
    }
}

void Swipe::addMovement(Vec2 offset) {
    _delta[int(offset.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)] += std::abs(offset.x);
    _delta[int(offset.y > 0 ? SwipeDirection::Up : SwipeDirection::Down)] += std::abs(offset.y);
}

std::optional<Swipe::SwipeDirection> Swipe::direction() const {
    const auto largest = std::max_element(_delta.begin(), _delta.end());
    // With 300 to the right the limit is 60: 50 upwards is ignored, 70 makes two directions and so
    // none. If all sums are 0, nothing exceeds the limit.
    const auto matters = [&](float sum) { return sum > *largest * Fault; };
    if (std::count_if(_delta.begin(), _delta.end(), matters) != 1) {
        return std::nullopt;
    }
    return SwipeDirection(largest - _delta.begin());
}

} // namespace tw
