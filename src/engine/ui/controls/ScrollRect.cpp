#include "engine/ui/controls/ScrollRect.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {
namespace {

constexpr float kRubberGive = 0.55f;
/// In units a second, and in units: less than these is rest.
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.01f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 10;

/// How far the content follows a finger that is `overshoot` past the end: ever less, and never a whole view.
float rubber(float overshoot, float viewLength) {
    if (viewLength <= 0) {
        return 0;
    }
    return math::sign(overshoot) * (1 - 1 / (std::abs(overshoot) * kRubberGive / viewLength + 1)) * viewLength;
}

} // namespace

TW_ENUM_VALUES(ScrollMovement, Unrestricted, Elastic, Clamped);

TW_TABLE(ScrollRect) {
    TW_MEMBERS(horizontal, vertical, movement, elasticity, inertia, decelerationRate, scrollSensitivity, _content);
    TW_OPTIONAL(_viewport, _horizontalScrollbar, _verticalScrollbar);
}

/// In the viewport's space. Content smaller than the view counts as filling it, and lies where its pivot says.
Rect ScrollRect::contentBounds() const {
    // Local poses only: those stay exact while the window round the view is scaled, even to nothing.
    Rect bounds = _content->rect();
    const Ref<SceneObject> view = viewport()->object();
    for (SceneObject* inner = _content->object().get(); inner && view != inner; inner = inner->parentPointer()) {
        const Vec2 scale = inner->transform()->localScale().xy();
        bounds = {inner->transform()->localPosition().xy() + bounds.min() * scale, bounds.size() * scale};
    }
    const Vec2 missing = Vec2::max(Vec2::zero(), viewport()->size() - bounds.size());
    return {bounds.min() - missing * _content->pivot(), bounds.size() + missing};
}

/// How far past an end the content would be at that anchored position.
Vec2 ScrollRect::overshootAt(Vec2 position) const {
    const Rect view = viewport()->rect();
    const Rect bounds = contentBounds();
    const Vec2 shift = position - _content->anchoredPosition();
    Vec2 overshoot = Vec2::max(Vec2::zero(), bounds.min() + shift - view.min()) +
                     Vec2::min(Vec2::zero(), bounds.max() + shift - view.max());
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis) || movement == ScrollMovement::Unrestricted ||
            std::abs(overshoot[axis]) < kRestingDistance) {
            overshoot[axis] = 0;
        }
    }
    return overshoot;
}

void ScrollRect::moveContent(Vec2 position) {
    const Vec2 current = _content->anchoredPosition();
    _content->setAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 position;
    const Rect view = viewport()->rect();
    const Rect bounds = _content ? contentBounds() : view;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        const float before = view.min()[axis] - bounds.min()[axis];
        position[axis] = hidden > kRestingDistance ? before / hidden : before > kRestingDistance ? 1 : 0;
    }
    return position;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    scrollTo(0, position.x);
    scrollTo(1, position.y);
}

void ScrollRect::scrollTo(int axis, float position) {
    if (!_content) {
        return;
    }
    Canvas::forceUpdateCanvases();
    const Rect view = viewport()->rect();
    const Rect bounds = contentBounds();
    Vec2 target = _content->anchoredPosition();
    target[axis] += view.min()[axis] - position * (bounds.size() - view.size())[axis] - bounds.min()[axis];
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
    const Vec2 wanted = _dragStartPosition + *point - _dragStartPoint;
    const Vec2 overshoot = overshootAt(wanted);
    const Vec2 view = viewport()->size();
    const Vec2 stretch(rubber(overshoot.x, view.x), rubber(overshoot.y, view.y));
    moveContent(wanted - overshoot + (movement == ScrollMovement::Elastic ? stretch : Vec2()));
}

void ScrollRect::onEndDrag(PointerEventData& event) {
    _dragging = _dragging && event.pointerId != _dragPointer;
}

void ScrollRect::onScroll(PointerEventData& event) {
    if (!_content) {
        return;
    }
    // A plain wheel also moves a view that only scrolls sideways.
    const Vec2 delta = event.scrollDelta;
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
            const float rest = position[axis] - overshoot[axis];
            position[axis] = math::smoothDamp(position[axis], rest, speed, elasticity, seconds);
            continue;
        }
        speed *= std::pow(decelerationRate, seconds);
        speed = inertia && scrolls(axis) && std::abs(speed) >= kRestingSpeed ? speed : 0;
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
    _reportedContent = bounds;
    _reportedView = view;
    _reportedSize = _content->size();
    const Vec2 position = normalizedPosition();
    const Vec2 overshoot = overshootAt(_content->anchoredPosition());
    for (int axis = 0; axis < 2; ++axis) {
        if (const Ref<Scrollbar>& bar = scrollbar(axis); bar && bounds.size()[axis] > 0) {
            bar->setSize((view.size()[axis] - std::abs(overshoot[axis])) / bounds.size()[axis]);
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
        velocity =
            Vec2::lerp(velocity, (_content->anchoredPosition() - _lastPosition) / seconds, seconds * kSpeedResponse);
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
    _reportedView = {};
}

void ScrollRect::whenDisabled() {
    for (int axis = 0; axis < 2; ++axis) {
        if (const Ref<Scrollbar>& bar = scrollbar(axis)) {
            bar->onValueChanged.removeAll(this);
        }
    }
    _dragging = false;
    stopMovement();
}

} // namespace tw
