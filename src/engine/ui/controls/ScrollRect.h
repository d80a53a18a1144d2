#pragma once

#include "base/Event.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class Scrollbar;

/// What happens at the ends of the content: nothing, it stretches and springs back, or it stops.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
TW_ENUM(ScrollMovement);

/// A scroll view: drags, inertia and the wheel move `_content` inside `_viewport`, or inside this object's own
/// rectangle. It needs a `RectMask` to clip, and a graphic (a clear image will do) to be dragged by its empty parts.
class ScrollRect : public UiComponent,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    TW_CLASS(ScrollRect, UiComponent);

public:
    /// With the normalized position, late in a frame in which the content moved or it or the viewport changed size.
    Event<Vec2> onValueChanged;

    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// About how many seconds springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that flung content keeps after a second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    /// In units a second.
    Vec2 velocity;

    const Ref<RectTransform>& content() const { return _content; }
    void setContent(const Ref<RectTransform>& content) { _content = content; }
    Ref<RectTransform> viewport() const { return _viewport ? _viewport : rectTransform(); }
    bool isDragging() const { return _dragging; }
    void stopMovement() { velocity = {}; }

    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right. Setting it runs pending layout first.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float position) { scrollTo(0, position); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { scrollTo(1, position); }

    void onPotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void lateUpdate() override;

private:
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    const Ref<Scrollbar>& scrollbar(int axis) const { return axis == 0 ? _horizontalScrollbar : _verticalScrollbar; }
    Rect contentBounds() const;
    Vec2 overshootAt(Vec2 position) const;
    void moveContent(Vec2 position);
    void scrollTo(int axis, float position);
    void coast(float seconds);
    void reportChange();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;

    bool _dragging = false;
    int _dragPointer = 0;
    Vec2 _dragStartPoint;
    Vec2 _dragStartPosition;
    Vec2 _lastPosition;
    Rect _reportedContent;
    Rect _reportedView;
    Vec2 _reportedSize;
};

} // namespace tw
