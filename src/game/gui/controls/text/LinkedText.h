#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class Text;

/// Opens the address of a tapped `<link="...">` in the device's browser.
class LinkedText : public Component, public IPointerClickHandler {
    TW_CLASS(LinkedText, Component);

    Ref<Text> text;

    void onPointerClick(PointerEventData& event) override;
};

} // namespace tw
