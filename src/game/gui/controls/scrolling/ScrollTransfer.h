#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

/// On a scroll view inside another: passes its drags and wheel turns on to the outer one.
class ScrollTransfer : public Component,
                       public IPotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
    TW_CLASS(ScrollTransfer, Component);

    /// May be changed at any time. Without one the events are dropped.
    Ref<SceneObject> target;
    /// Passes only the steps that go across the inner view's own direction.
    bool dontTransferIfUse = false;

    void onPotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

private:
    bool goesAcross(Vec2 step) const;
    void pass(PointerEvent kind, PointerEventData& event) const;

    bool _startedDrag = false;
};

} // namespace tw
