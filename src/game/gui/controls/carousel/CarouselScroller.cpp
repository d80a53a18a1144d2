#include "game/gui/controls/carousel/CarouselScroller.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Scrolling.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/loader/Pool.h"

namespace tw {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
/// A smaller squared movement is no reason for a change notice.
constexpr float kNoticedMovement = 0.1f;

} // namespace

TW_STRUCT_FIELDS(ConditionalFloat, Condition, Value);

TW_TABLE(CarouselScroller) {
    TW_MEMBERS(_content, Movement, Elasticity, _inertia, ScrollSensitivity, _maintainTransform, Looped);
    TW_OPTIONAL(_viewRect);
}

void CarouselScroller::whenCreated() {
    if (!_content) {
        return;
    }
    if (!Looped) {
        placeContent();
    } else if (!_maintainTransform) {
        pinContent(kCenter);
    }
}

void CarouselScroller::pinContent(Vec2 point, bool anchors) {
    const int across = 1 - _axis;
    Vec2 min = point;
    Vec2 max = point;
    if (_content->anchorMin()[across] != _content->anchorMax()[across]) {
        min[across] = _content->anchorMin()[across];
        max[across] = _content->anchorMax()[across];
    }
    _content->setPivot(point);
    if (anchors) {
        _content->setAnchors(min, max);
    }
    _content->setAnchoredPosition({});
}

void CarouselScroller::whenEnabled() {
    if (scrollbar()) {
        scrollbar()->onValueChanged += bind(this, &CarouselScroller::followScrollbar);
    }
}

void CarouselScroller::whenDisabled() {
    if (scrollbar()) {
        scrollbar()->onValueChanged.removeAll(this);
    }
    _dragPointer.reset();
}

void CarouselScroller::replaceScrollbar(Ref<Scrollbar>& field, const Ref<Scrollbar>& bar) {
    if (field) {
        field->onValueChanged.removeAll(this);
    }
    field = bar;
    if (isActiveAndEnabled()) {
        whenEnabled();
    }
}

void CarouselScroller::SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward) {
    _swapForwardHandler = std::move(swapForward);
    _swapBackwardHandler = std::move(swapBackward);
}

void CarouselScroller::Clear() {
    if (!_content) {
        return;
    }
    for (List<Ref<SceneObject>> children = _content->object()->children(); !children.empty();) {
        const Ref<SceneObject> child = children.takeLast();
        if (const Ref<PoolComponent> pooled = child->getComponent<PoolComponent>()) {
            pooled->Unspawn();
        } else {
            SceneUtils::disableDestroy(child);
        }
    }
}

void CarouselScroller::SavePosition(bool resetSavedPositionOnDrag) {
    _savedPosition = _content->anchoredPosition();
    _resetSavedPositionOnDrag = resetSavedPositionOnDrag;
}

void CarouselScroller::RestorePosition(bool clearAfter) {
    if (_savedPosition) {
        _content->setAnchoredPosition(*_savedPosition);
    }
    if (clearAfter) {
        _savedPosition.reset();
    }
}

// Geometry

Rect CarouselScroller::contentBounds() const {
    return Scrolling::contentBounds(*ViewRect(), *_content);
}

/// The correction that would bring the content back into the view from that position.
float CarouselScroller::CalculateOffset(float wanted) const {
    if (Movement == MovementType::Unrestricted) {
        return 0;
    }
    const Rect bounds = contentBounds();
    Vec2 min = bounds.min();
    min[_axis] += wanted - position();
    return -Scrolling::overshoot(ViewRect()->rect(), {min, bounds.size()})[_axis];
}

void CarouselScroller::moveContent(float wanted) {
    Vec2 moved = _content->anchoredPosition();
    moved[_axis] = wanted;
    _content->setAnchoredPosition(moved);
}

Vec2 CarouselScroller::normalizedPosition() const {
    return _content ? Scrolling::normalizedPosition(ViewRect()->rect(), contentBounds()) : Vec2();
}

void CarouselScroller::setNormalizedPosition(Vec2 wanted) {
    SetNormalizedPosition(wanted.x, 0);
    SetNormalizedPosition(wanted.y, 1);
}

void CarouselScroller::SetNormalizedPosition(float value, int axis) {
    Canvas::forceUpdateCanvases();
    Vec2 shift;
    shift[axis] = Scrolling::shiftTo(ViewRect()->rect(), contentBounds(), axis, value);
    if (std::abs(shift[axis]) > Scrolling::kRestingDistance) {
        _content->setAnchoredPosition(_content->anchoredPosition() + shift);
        Velocity[axis] = 0;
    }
}

// Input

void CarouselScroller::AddScrollDelta(Vec2 delta) {
    const float wanted = position() + delta[_axis] * ScrollSensitivity;
    moveContent(Movement == MovementType::Clamped ? wanted + CalculateOffset(wanted) : wanted);
}

void CarouselScroller::OnRawScroll(Vec2 delta) {
    if (acceptsScrolling()) {
        LayoutRebuilder::flush();
        AddScrollDelta(delta);
    }
}

void CarouselScroller::onScroll(PointerEventData& event) {
    const float along = event.scrollDelta[_axis];
    const float across = event.scrollDelta[1 - _axis];
    const float delta = std::abs(across) > std::abs(along) ? across : along;
    OnRawScroll({delta, -delta});
}

void CarouselScroller::onPotentialDrag(PointerEventData&) {
    StopMovement();
}

// Our pointers have no secondary buttons (the mouse is touch 0), so any pointer may drag; only the one that began the
// drag moves the content.
void CarouselScroller::onBeginDrag(PointerEventData& event) {
    if (!acceptsScrolling()) {
        return;
    }
    _dragPointer = event.pointerId;
    _pointerStartLocalCursor =
        ViewRect()->screenPointToLocal(event.position, event.pressCamera()).value_or(Vec2())[_axis];
    _contentStartPosition = position();
}

void CarouselScroller::onDrag(PointerEventData& event) {
    onScrollDrag(event.delta);
    if (_resetSavedPositionOnDrag) {
        _savedPosition.reset();
    }
    const std::optional<Vec2> cursor = ViewRect()->screenPointToLocal(event.position, event.pressCamera());
    if (!acceptsScrolling() || _dragPointer != event.pointerId || !cursor) {
        return;
    }
    const float wanted = _contentStartPosition + (*cursor)[_axis] - _pointerStartLocalCursor;
    const float offset = CalculateOffset(wanted);
    const float stretch = Movement == MovementType::Elastic ? Scrolling::rubber(offset, ViewRect()->size()[_axis]) : 0;
    moveContent(wanted + offset - stretch);
}

void CarouselScroller::onEndDrag(PointerEventData& event) {
    if (_dragPointer == event.pointerId) {
        _dragPointer.reset();
    }
}

// The frame

void CarouselScroller::lateUpdate() {
    if (std::exchange(_firstTime, false) || !_content || _content->object()->childCount() == 0) {
        return;
    }
    // This frame's new views must have their room before the ends are judged. The engine calls no element back after
    // a layout pass, so the scroller flushes what is pending wherever it needs built layout, rather than waiting to be
    // told that a rebuild has run.
    LayoutRebuilder::flush();
    const float seconds = Time::unscaledDeltaTime();
    if (!_dragPointer) {
        coast(seconds);
    } else if (Inertia() && seconds > 0) {
        const float speed = (position() - _prevPosition) / seconds;
        Velocity[_axis] = math::lerp(Velocity[_axis], speed, seconds * Scrolling::kSpeedResponse);
    }
    if (hasChanged()) {
        UpdateScrollbars();
        ValueChangedEvent(normalizedPosition());
        UpdatePrevData();
        TrySwap();
    }
    _wasPastEnd = CalculateOffset(position()) != 0;
}

void CarouselScroller::coast(float seconds) {
    float& speed = Velocity[_axis];
    float wanted = position();
    const float offset = CalculateOffset(wanted);
    if (offset == 0 && speed == 0) {
        return;
    }
    // Just scrolled past the held views, the content may only be in need of a swap.
    if (Movement == MovementType::Elastic && offset != 0 && _wasPastEnd) {
        wanted = math::smoothDamp(wanted, wanted + offset, speed, Elasticity, seconds);
    } else {
        speed *= std::pow(DecelerationRate(), seconds);
        speed = Inertia() && std::abs(speed) >= Scrolling::kRestingSpeed ? speed : 0;
        wanted += speed * seconds;
    }
    moveContent(Movement == MovementType::Clamped ? wanted + CalculateOffset(wanted) : wanted);
}

bool CarouselScroller::hasChanged() const {
    const float moved = position() - _prevPosition;
    return moved * moved > kNoticedMovement || ViewRect()->rect() != _prevViewBounds ||
           contentBounds().size() != _prevContentSize;
}

void CarouselScroller::UpdatePrevData() {
    _prevPosition = position();
    _prevViewBounds = ViewRect()->rect();
    _prevContentSize = contentBounds().size();
}

void CarouselScroller::UpdateScrollbars() {
    if (const Ref<Scrollbar>& bar = scrollbar()) {
        const float length = contentBounds().size()[_axis];
        const float shown = ViewRect()->size()[_axis] - std::abs(CalculateOffset(position()));
        bar->setSize(length > 0 ? math::clamp01(shown / length) : 1);
        bar->setValueWithoutNotify(normalizedPosition()[_axis]);
    }
}

// Swapping

/// Gives how far the content was shifted: 0 when nothing was swapped.
float CarouselScroller::TrySwap() {
    const Rect view = ViewRect()->rect();
    const Rect content = Scrolling::boundsIn(*ViewRect(), *_content);
    if (content.size()[_axis] <= view.size()[_axis]) {
        return 0;
    }
    // The top edge is tested with the bottom padding, and the bottom edge with the top one.
    const Insets& padding = _content->getComponent<LayoutGroup>()->padding();
    const bool horizontal = _axis == 0;
    const bool highEnd = view.max()[_axis] > content.max()[_axis] - (horizontal ? padding.right : padding.bottom);
    const bool lowEnd = view.min()[_axis] < content.min()[_axis] + (horizontal ? padding.left : padding.top);
    if (!highEnd && !lowEnd) {
        return 0;
    }
    const SwapHandler& handler = highEnd == horizontal ? _swapForwardHandler : _swapBackwardHandler;
    const std::optional<Vec2> size = handler ? handler() : std::nullopt;
    if (!size) {
        return 0;
    }
    const float shift = highEnd ? (*size)[_axis] : -(*size)[_axis];
    OnCarouselItemSwap(shift);
    return shift;
}

void CarouselScroller::OnCarouselItemSwap(float contentDelta) {
    moveContent(position() + contentDelta);
    _contentStartPosition += contentDelta;
    UpdatePrevData();
}

// Scrolling to an item

void CarouselScroller::ScrollTo(const Ref<RectTransform>& rect, Action<> cb) {
    if (object()->activeSelf()) {
        _scrollPending = true;
        _scrollTarget = rect;
        _scrollCallback = std::move(cb);
    }
}

void CarouselScroller::endOfFrame() {
    if (!std::exchange(_scrollPending, false)) {
        return;
    }
    const Action<> callback = std::exchange(_scrollCallback, {});
    if (_scrollTarget) {
        ScrollContentToRect(*_scrollTarget);
    }
    callback.callIfSet();
}

void CarouselScroller::ScrollContentToRect(const RectTransform& rect) {
    LayoutRebuilder::flush();
    moveContent(positionShowing(rect));
    // Content barely longer than the view has an end in view after every swap, so a turn of direction ends this.
    const float first = TrySwap();
    for (float shift = first; shift * first > 0; shift = TrySwap()) {
        LayoutRebuilder::flush();
    }
}

float CarouselScroller::positionShowing(const RectTransform& rect) const {
    const Rect item = Scrolling::boundsIn(*_content, rect);
    return _axis == 0 ? -item.xMin() : -item.yMax();
}

// The variants

TW_TABLE(CarouselHorizontalScroller) {
    TW_MEMBERS(_alignToCenter);
    TW_OPTIONAL(_horizontalScrollbar);
}

void CarouselHorizontalScroller::whenEnabled() {
    CarouselScroller::whenEnabled();
    if (!Looped) {
        startRealign();
    }
}

// Content that is centred keeps the anchors its template gives it.
void CarouselHorizontalScroller::placeContent() {
    pinContent({0, 0.5f}, !_alignToCenter);
    startRealign();
}

// Showing or hiding the carousel stops its routines, so a window that opens hidden aligns again once it shows.
void CarouselHorizontalScroller::startRealign() {
    if (_alignToCenter && Content() && Content()->getComponent<LayoutElement>()) {
        startRoutine(realign());
    }
}

Routine CarouselHorizontalScroller::realign() {
    co_await Wait::endOfFrame();
    Content()->getComponent<LayoutElement>()->setMinWidth(rectTransform()->size().x);
    LayoutRebuilder::forceRebuild(this);
}

TW_TABLE(CarouselVerticalScroller) {
    TW_OPTIONAL(_verticalScrollbar);
}

void CarouselVerticalScroller::placeContent() {
    pinContent({0.5f, 1});
}

TW_TABLE(CarouselChatScroller) {}

void CarouselChatScroller::placeContent() {
    pinContent({0.5f, 0});
}

// The content's anchor is the view's bottom edge here: one view height more brings the item's top to the view's top,
// where the other variants put it, rather than below the view.
float CarouselChatScroller::positionShowing(const RectTransform& rect) const {
    return CarouselVerticalScroller::positionShowing(rect) + (Looped ? 0 : ViewRect()->size().y);
}

} // namespace tw
