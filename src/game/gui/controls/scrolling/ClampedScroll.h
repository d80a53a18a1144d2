#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class RectTransform;
class ScrollRect;
class Text;

/// Makes the vertical `ScrollRect` beside it a picker of the numbers from 1 up, which settles on a whole one.
class ClampedScroll : public Component, public IBeginDragHandler, public IEndDragHandler, public IScrollHandler {
    TW_CLASS(ClampedScroll, Component);

    /// With a `VerticalLayoutGroup`, whose padding puts the current number in its place.
    Ref<RectTransform> content;
    Ref<Text> baseElement;
    int elementsCount = 0;
    /// The font sizes and grey levels of a plain number and of the current one.
    int baseSize = 0;
    int currentSize = 0;
    float baseColor = 0;
    float currentColor = 0;

    /// The current number less one.
    int currentId() const;

    void onBeginDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    /// A mouse's wheel moves the list at once, as a drag that has just ended would, and so it settles the same way.
    void onScroll(PointerEventData& event) override;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
    float pastRow() const;
    void highlight();
    void paint(int index, float plainness) const;
    void settle();
    void snap();
    void clamp(float position);

    Ref<ScrollRect> _scroll;
    List<Ref<Text>> _elements;
    float _elementHeight = 0;
    int _prevElement = -1;
    bool _isDrag = false;
    bool _isDragEnd = false;
};

} // namespace tw
