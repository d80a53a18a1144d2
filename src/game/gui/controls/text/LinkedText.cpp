#include "game/gui/controls/text/LinkedText.h"

#include "base/Fields.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"

namespace tw {

TW_FIELDS(LinkedText, text);

void LinkedText::onPointerClick(PointerEventData& event) {
    if (const std::optional<std::string> address = text->linkAt(event.position)) {
        Device::openUrl(*address);
    }
}

} // namespace tw
