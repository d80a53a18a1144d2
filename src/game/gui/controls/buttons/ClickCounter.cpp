/*
 * Receives presses, lifts and clicks from a button and raises the matching events, some at once
 * and some from scheduled checks. A press resets the held mark and a raised hold sets it, which
 * makes the click that follows void.
 */
#include "game/gui/controls/buttons/ClickCounter.h"

#include "base/Clock.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/TapHolds.h"
#include "game/core/scheduling/IScheduler.h"

namespace tw {

void ClickCounter::signalClicked() {
    if (_wasHeld) {
        return;
    }
    // Nobody waits for a second click, so the single one is raised without delay or timing.
    if (!onClickDouble && onClickSingle) {
        onClickSingle();
        return;
    }
    const TimeSpan now = Time::clock()->steady();
    const bool isQuick = _lastClick && (now - *_lastClick).totalMilliseconds() < DOUBLE_CLICK_INTERVAL;
    // For clicks at 0, 150 and 300 ms, the second raises the double click; the third is quick too,
    // but the series has already had its double.
    const bool isSecond = isQuick && !_multipleClicked;
    _multipleClicked = isQuick;
    _lastClick = now;
    // One check serves the clicks that arrive while it waits. With clicks at 0 and 150 ms it runs
    // at 200, finds the series multiple and raises no single click.
    if (!_currentCheckRunSingleClick) {
        _currentCheckRunSingleClick =
            _scheduler->schedule(DOUBLE_CLICK_INTERVAL, bindWeak(this, &ClickCounter::checkRunSingleClick));
    }
    if (isSecond) {
        onClickDouble();
    }
}

void ClickCounter::checkRunSingleClick() {
    _currentCheckRunSingleClick = nullptr;
    if (!_multipleClicked) {
        raiseLate(onClickSingle);
    }
}

void ClickCounter::invokeCheckRunSingleClick() {
    if (onClickDouble) {
        cancel(_currentCheckRunSingleClick);
        checkRunSingleClick();
    }
}

void ClickCounter::signalHold(bool pressed) {
    _isHeld = pressed;
    if (!pressed) {
        cancel(_checkRunHolding);
        return;
    }
    _wasHeld = false;
    if (onHold && !_checkRunHolding) {
        _checkRunHolding = _scheduler->schedule(holdTime(), bindWeak(this, &ClickCounter::checkRunHolding));
    }
}

void ClickCounter::checkRunHolding() {
    if (_isHeld && onHold) {
        raiseLate(onHold);
        _wasHeld = true;
    }
}

void ClickCounter::raiseLate(Event<>& event) {
    // Inside a tap of the control, as when the lesson asks for a waiting click at once, it is that tap's already.
    if (!control || TapHolds::tapped().contains(control)) {
        event();
    } else {
        TapHolds::deliver(control, [&event] { event(); });
    }
}

void ClickCounter::cancel(Ptr<ISchedulerTask>& check) {
    if (check) {
        // Emptied as it is removed, so the next press or click can schedule a new check.
        _scheduler->remove(std::exchange(check, {}));
    }
}

void ClickCounter::shutdown() {
    onClickSingle.clear();
    onClickDouble.clear();
    onHold.clear();
}

} // namespace tw
