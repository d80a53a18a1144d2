/*
 * Polls the pointer in each frame and, on a press, raises onClick with whatever the event system
 * has selected at that moment.
 */
#include "game/gui/controls/buttons/ButtonInteractChecker.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace tw {

TW_TABLE(ButtonInteractChecker) {}

void ButtonInteractChecker::frameUpdate() {
    if (Input::pointerDown()) {
        onClick(EventSystem::current().selectedObject());
    }
}

} // namespace tw
