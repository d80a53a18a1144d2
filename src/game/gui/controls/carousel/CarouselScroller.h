#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace tw {

/// A number that can be switched off.
struct ConditionalFloat {
    bool Condition = false;
    float Value = 0;
};
TW_STRUCT(ConditionalFloat);

/// The scroll view under a `Carousel`. When an end of the content comes into view it has the carousel move item views
/// over from the other end, and shifts the content so that nothing on the screen jumps.
///
/// The content needs a layout group. An end counts as in view once its padding is, so a `Clamped` scroller recycles
/// only when the content has some.
class CarouselScroller : public UiComponent,
                         public IPotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    TW_CLASS(CarouselScroller, UiComponent);

    using MovementType = ScrollMovement;
    /// Gives the size of the views that it moved, spacing included, or nothing when it moved none.
    using SwapHandler = Delegate<std::optional<Vec2>()>;

    MovementType Movement = MovementType::Elastic;
    /// About how many seconds springing back takes.
    float Elasticity = 0.1f;
    float ScrollSensitivity = 1;
    /// The carousel wraps round its data.
    bool Looped = false;
    /// Drags and the wheel move nothing; a fling goes on.
    bool Locked = false;
    /// In units a second.
    Vec2 Velocity;

    /// With the normalized position.
    Event<Vec2> ValueChangedEvent;
    /// With the finger's movement in pixels, also while locked.
    Event<Vec2> onScrollDrag;

    /// 0 for x, 1 for y.
    int axis() const { return _axis; }
    const Ref<RectTransform>& Content() const { return _content; }
    void setContent(const Ref<RectTransform>& content) { _content = content; }
    Ref<RectTransform> ViewRect() const { return _viewRect ? _viewRect : rectTransform(); }
    bool Inertia() const { return _inertia.Condition; }
    void setInertia(bool inertia) { _inertia.Condition = inertia; }
    /// The share of its speed that flung content keeps after a second.
    float DecelerationRate() const { return _inertia.Value; }
    void setDecelerationRate(float rate) { _inertia.Value = rate; }

    /// Forward is asked when the right or bottom end comes into view. Either may be empty.
    void SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward);
    /// At the end of the frame, brings the item view to the view's left or top edge (its centre when looped) and runs
    /// `cb`. A later call replaces a pending one; on an object that is itself switched off nothing happens.
    void ScrollTo(const Ref<RectTransform>& rect, Action<> cb = {});
    /// The content's children go back to their pools, or else are destroyed.
    void Clear();
    void SavePosition(bool resetSavedPositionOnDrag);
    void RestorePosition(bool clearAfter);
    void StopMovement() { Velocity = {}; }
    /// As the player's own scrolling: ignored while locked or inactive.
    void OnRawScroll(Vec2 delta);
    void AddScrollDelta(Vec2 delta);

    /// Of the held views, not of the data: (0, 0) shows the content's bottom left corner.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPosition(float value, int axis);

    void onPotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

protected:
    explicit CarouselScroller(int axis) : _axis(axis) {}

    /// Pins content that is not looped to its starting edge.
    virtual void placeContent() = 0;
    /// The content's anchored position that brings the item view to where `ScrollTo` wants it.
    virtual float positionShowing(const RectTransform& rect) const;
    virtual const Ref<Scrollbar>& scrollbar() const = 0;
    void replaceScrollbar(Ref<Scrollbar>& field, const Ref<Scrollbar>& bar);
    /// Content that stretches across the scroll direction goes on doing so. Without `anchors` only the pivot and the
    /// position are set, and the template's anchors stay.
    void pinContent(Vec2 point, bool anchors = true);

    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;

private:
    void lateUpdate() override;
    void endOfFrame() override;

    bool acceptsScrolling() const { return !Locked && _content && isActiveAndEnabled(); }
    float position() const { return _content->anchoredPosition()[_axis]; }
    void moveContent(float position);
    Rect contentBounds() const;
    float CalculateOffset(float position) const;
    void coast(float seconds);
    bool hasChanged() const;
    void UpdatePrevData();
    void UpdateScrollbars();
    void followScrollbar(float value) { SetNormalizedPosition(value, _axis); }
    float TrySwap();
    void OnCarouselItemSwap(float contentDelta);
    void ScrollContentToRect(const RectTransform& rect);

    const int _axis;
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewRect;
    ConditionalFloat _inertia{true, 0.135f};
    /// When set, looped content keeps the template's pivot, anchors and position.
    bool _maintainTransform = false;

    SwapHandler _swapForwardHandler;
    SwapHandler _swapBackwardHandler;
    bool _firstTime = true;
    bool _wasPastEnd = false;

    std::optional<int> _dragPointer;
    float _pointerStartLocalCursor = 0;
    float _contentStartPosition = 0;

    // As they were at the last change notice.
    float _prevPosition = 0;
    Vec2 _prevContentSize;
    Rect _prevViewBounds;

    std::optional<Vec2> _savedPosition;
    bool _resetSavedPositionOnDrag = false;

    bool _scrollPending = false;
    Ref<RectTransform> _scrollTarget;
    Action<> _scrollCallback;
};

/// Scrolls sideways; the content starts at the left edge.
class CarouselHorizontalScroller : public CarouselScroller {
    TW_CLASS(CarouselHorizontalScroller, CarouselScroller);

    CarouselHorizontalScroller() : CarouselScroller(0) {}

    const Ref<Scrollbar>& HorizontalScrollbar() const { return _horizontalScrollbar; }
    void setHorizontalScrollbar(const Ref<Scrollbar>& bar) { replaceScrollbar(_horizontalScrollbar, bar); }

protected:
    void whenEnabled() override;
    void placeContent() override;
    const Ref<Scrollbar>& scrollbar() const override { return _horizontalScrollbar; }

private:
    void startRealign();
    Routine realign();

    Ref<Scrollbar> _horizontalScrollbar;
    /// The content's `LayoutElement` keeps it as wide as the view, so that its group can centre a short row.
    bool _alignToCenter = false;
};

/// Scrolls up and down; the content hangs from the top.
class CarouselVerticalScroller : public CarouselScroller {
    TW_CLASS(CarouselVerticalScroller, CarouselScroller);

    CarouselVerticalScroller() : CarouselScroller(1) {}

    const Ref<Scrollbar>& VerticalScrollbar() const { return _verticalScrollbar; }
    void setVerticalScrollbar(const Ref<Scrollbar>& bar) { replaceScrollbar(_verticalScrollbar, bar); }

protected:
    void placeContent() override;
    const Ref<Scrollbar>& scrollbar() const override { return _verticalScrollbar; }

private:
    Ref<Scrollbar> _verticalScrollbar;
};

/// The content stands on the bottom edge, as messages do.
class CarouselChatScroller : public CarouselVerticalScroller {
    TW_CLASS(CarouselChatScroller, CarouselVerticalScroller);

protected:
    void placeContent() override;
    float positionShowing(const RectTransform& rect) const override;
};

} // namespace tw
