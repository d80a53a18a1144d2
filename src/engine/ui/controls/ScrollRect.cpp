/*
 * Moves _content through its anchored position, by a finger, the wheel, a scrollbar or its own
 * speed. During a drag, lateUpdate() measures the speed of the content; without one it coasts on
 * that speed or springs back from an end. It then calls reportChange(), which feeds the scrollbars
 * and raises onValueChanged if something changed. The ends are judged by overshootAt(): a position
 * less its overshoot is the nearest one within them.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Scrolling.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_ENUM_VALUES(ScrollMovement, Unrestricted, Elastic, Clamped);

TW_TABLE(ScrollRect) {
    TW_MEMBERS(horizontal, vertical, movement, elasticity, inertia, decelerationRate, scrollSensitivity, _content);
    TW_OPTIONAL(_viewport, _horizontalScrollbar, _verticalScrollbar);
}

// Needs _content; the callers test for it first.
Rect ScrollRect::contentBounds() const {
    return Scrolling::contentBounds(*viewport(), *_content);
}

/// How far past an end the content would be at that anchored position.
Vec2 ScrollRect::overshootAt(Vec2 position) const {
    if (movement == ScrollMovement::Unrestricted) {
        return {};
    }
    const Rect bounds = contentBounds();
    // The bounds as they would lie after the move, with nothing moved yet. If the last position
    // within the ends is 100 and 130 is asked for, the overshoot is 30.
    const Rect moved(bounds.min() + position - _content->anchoredPosition(), bounds.size());
    const Vec2 overshoot = Scrolling::overshoot(viewport()->rect(), moved);
    // An axis that does not scroll reports 0, as moveContent() leaves it where it is.
    return {horizontal ? overshoot.x : 0, vertical ? overshoot.y : 0};
}

void ScrollRect::moveContent(Vec2 position) {
    const Vec2 current = _content->anchoredPosition();
    _content->setAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

Vec2 ScrollRect::normalizedPosition() const {
    return _content ? Scrolling::normalizedPosition(viewport()->rect(), contentBounds()) : Vec2();
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    scrollTo(0, position.x);
    scrollTo(1, position.y);
}

void ScrollRect::scrollTo(int axis, float position) {
    if (!_content) {
        return;
    }
    // Pending layout can still change the content's size, from which the shift is measured.
    Canvas::forceUpdateCanvases();
    Vec2 target = _content->anchoredPosition();
    target[axis] += Scrolling::shiftTo(viewport()->rect(), contentBounds(), axis, position);
    // Set directly and not through moveContent(), so code and scrollbars can also move an axis
    // that drags cannot.
    _content->setAnchoredPosition(target);
    velocity[axis] = 0;
}

void ScrollRect::onPotentialDrag(PointerEventData&) {
    stopMovement();
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
    const std::optional<Vec2> point = viewport()->screenPointToLocal(event.position, event.pressCamera());
    if (_content && point) {
        _dragging = true;
        _dragPointer = event.pointerId;
        _dragStartPoint = *point;
        _dragStartPosition = _content->anchoredPosition();
    }
}

void ScrollRect::onDrag(PointerEventData& event) {
    const std::optional<Vec2> point = viewport()->screenPointToLocal(event.position, event.pressCamera());
    if (!_dragging || event.pointerId != _dragPointer || !_content || !point) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so a finger that went past
    // an end and returns finds the same point of the content under it.
    const Vec2 wanted = _dragStartPosition + *point - _dragStartPoint;
    const Vec2 overshoot = overshootAt(wanted);
    const Vec2 view = viewport()->size();
    const Vec2 stretch(Scrolling::rubber(overshoot.x, view.x), Scrolling::rubber(overshoot.y, view.y));
    // Clamped stops at the end, Elastic adds the stretch to it, and Unrestricted has no overshoot
    // and follows the finger.
    moveContent(wanted - overshoot + (movement == ScrollMovement::Elastic ? stretch : Vec2()));
}

void ScrollRect::onEndDrag(PointerEventData& event) {
    // Only the finger that leads the drag ends it; another one that lifts changes nothing.
    _dragging = _dragging && event.pointerId != _dragPointer;
}

void ScrollRect::onScroll(PointerEventData& event) {
    if (!_content) {
        return;
    }
    // A plain wheel also moves a view that only scrolls sideways.
    const Vec2 delta = event.scrollDelta;
    // A delta of (0, 1) becomes (0, -1) in a vertical view and (1, 0) in one that only scrolls
    // sideways.
    const Vec2 shift = vertical ? -delta : Vec2(delta.y - delta.x, 0);
    const Vec2 wanted = _content->anchoredPosition() + shift * scrollSensitivity;
    stopMovement();
    moveContent(wanted - overshootAt(wanted));
}

void ScrollRect::coast(float seconds) {
    Vec2 position = _content->anchoredPosition();
    const Vec2 overshoot = overshootAt(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && overshoot[axis] != 0) {
            // The end to return to: position 130 with an overshoot of 30 rests at 100. The speed
            // is handed to smoothDamp() and kept between frames, so a fling runs on smoothly into
            // the spring.
            const float rest = position[axis] - overshoot[axis];
            position[axis] = math::smoothDamp(position[axis], rest, speed, elasticity, seconds);
            continue;
        }
        // A power of the time, so the frame rate does not matter: at 0.135, a speed of 1000 is 135
        // after one second, in one step or in sixty.
        speed *= std::pow(decelerationRate, seconds);
        speed = inertia && scrolls(axis) && std::abs(speed) >= Scrolling::kRestingSpeed ? speed : 0;
        position[axis] += speed * seconds;
    }
    moveContent(movement == ScrollMovement::Clamped ? position - overshootAt(position) : position);
}

void ScrollRect::reportChange() {
    const Rect view = viewport()->rect();
    const Rect bounds = contentBounds();
    // The content's own size too: a short list that grows still counts as filling the view.
    if (bounds == _reportedContent && view == _reportedView && _content->size() == _reportedSize) {
        return;
    }
    // Stored before the event, so that content moved by a listener differs again and is reported
    // in the next late update.
    _reportedContent = bounds;
    _reportedView = view;
    _reportedSize = _content->size();
    const Vec2 position = normalizedPosition();
    const Vec2 overshoot = overshootAt(_content->anchoredPosition());
    for (int axis = 0; axis < 2; ++axis) {
        if (const Ref<Scrollbar>& bar = scrollbar(axis); bar && bounds.size()[axis] > 0) {
            // The bar shrinks while the content is stretched: a view of 400 on content of 1000
            // gives 0.4, and 0.35 with an overshoot of 50.
            bar->setSize((view.size()[axis] - std::abs(overshoot[axis])) / bounds.size()[axis]);
            // With a notification the bar would call scrollTo(), which sets the speed to 0 and
            // would end the coasting.
            bar->setValueWithoutNotify(position[axis]);
        }
    }
    onValueChanged(position);
}

void ScrollRect::lateUpdate() {
    if (!_content) {
        return;
    }
    // This frame's new items must have their room before the ends are judged.
    LayoutRebuilder::flush();
    const float seconds = Time::unscaledDeltaTime();
    if (!_dragging) {
        coast(seconds);
    } else if (inertia && seconds > 0) {
        // Blends towards the measured speed, so one uneven frame counts for little. A finger that
        // rests before it lifts brings the speed down, and the content is not flung. The test
        // above keeps a frame of no duration from dividing by zero.
        velocity = Vec2::lerp(velocity, (_content->anchoredPosition() - _lastPosition) / seconds,
                              seconds * Scrolling::kSpeedResponse);
    }
    _lastPosition = _content->anchoredPosition();
    reportChange();
}

void ScrollRect::whenEnabled() {
    for (int axis = 0; axis < 2; ++axis) {
        if (const Ref<Scrollbar>& bar = scrollbar(axis)) {
            bar->onValueChanged += bind(this, [this, axis](float value) { scrollTo(axis, value); });
        }
    }
    // Differs from the rectangle of a view that has a size, so the next late update sets the bars
    // and raises the event even if nothing moved.
    _reportedView = {};
}

void ScrollRect::whenDisabled() {
    for (int axis = 0; axis < 2; ++axis) {
        if (const Ref<Scrollbar>& bar = scrollbar(axis)) {
            // Undoes the binding of whenEnabled(), which would otherwise add a second one each
            // time.
            bar->onValueChanged.removeAll(this);
        }
    }
    _dragging = false;
    stopMovement();
}

} // namespace tw
