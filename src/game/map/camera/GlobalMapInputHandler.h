#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

/// All that fingers can do to the map, short of a tap.
class IMapGestures : public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPinchHandler {};

/// On the map's surface. It turns the drags of a frame into one drag or one pinch for the camera.
class GlobalMapInputHandler : public Component, public IMapGestures {
    TW_CLASS(GlobalMapInputHandler, Component);

    /// Distances are pixels.
    struct PinchEventData {
        float Distance = 0;
        float DistanceDelta = 0;
        Ptr<PointerEventData> Touch0;
        Ptr<PointerEventData> Touch1;
    };

    Event<PointerEventData&> BeginDrag;
    Event<PointerEventData&> Drag;
    Event<PointerEventData&> EndDrag;
    Event<PointerEventData&> PointerDown;
    Event<PointerEventData&> PointerUp;
    Event<const PinchEventData&> Pinch;

    void onPointerDown(PointerEventData& event) override { PointerDown(event); }
    void onPointerUp(PointerEventData& event) override { PointerUp(event); }
    void onBeginDrag(PointerEventData& event) override { _beginDrags.emplace_back(&event); }
    void onDrag(PointerEventData& event) override { _drags.emplace_back(&event); }
    void onEndDrag(PointerEventData& event) override { _endDrags.emplace_back(&event); }

private:
    void frameUpdate() override;

    List<Ptr<PointerEventData>> _beginDrags;
    List<Ptr<PointerEventData>> _drags;
    List<Ptr<PointerEventData>> _endDrags;
};

/// The base of what lies on the map: a drag that starts on it moves the map like one on the water.
class GlobalMapInputRedirect : public Component, public IMapGestures {
    TW_CLASS(GlobalMapInputRedirect, Component);

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

protected:
    /// Still true for the tap that ends a drag.
    bool _isDragging = false;
};

} // namespace tw
