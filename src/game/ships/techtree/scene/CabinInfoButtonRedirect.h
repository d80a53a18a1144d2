#pragma once

#include "base/Event.h"
#include "game/map/camera/GlobalMapInputHandler.h"

namespace tw {

/// The tap area of a cabin's label. A drag that starts on it still moves the camera.
class CabinInfoButtonRedirect : public GlobalMapInputRedirect, public IPointerClickHandler {
    TW_CLASS(CabinInfoButtonRedirect, GlobalMapInputRedirect);

    Event<> onClick;

    void onPointerClick(PointerEventData& event) override;

    bool isDragging() const { return _isDragging; }
};

} // namespace tw
