/*
 * A click asks the label for the link at its position; where there is none, nothing is opened.
 */
#include "game/gui/controls/text/LinkedText.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/messages/OutsidePage.h"

namespace tw {

TW_FIELDS(LinkedText, text);

void LinkedText::onPointerClick(PointerEventData& event) {
    if (const std::optional<std::string> address = text->linkAt(event.position)) {
        OutsidePage::open(*address);
    }
}

} // namespace tw
