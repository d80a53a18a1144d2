/*
 * Turns a pointer click or a submit into onClick, and drops both while acceptsInput() is false.
 */
#include "engine/ui/controls/Button.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(Button) {}

void Button::onPointerClick(PointerEventData&) {
    if (acceptsInput()) {
        onClick();
    }
}

void Button::onSubmit() {
    if (acceptsInput()) {
        onClick();
    }
}

} // namespace tw
