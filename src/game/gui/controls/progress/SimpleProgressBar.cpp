/*
 * Passes both values straight through to the two sliders, which hold the only copy, so a getter
 * returns whatever its slider holds at that moment.
 */
#include "game/gui/controls/progress/SimpleProgressBar.h"

#include "base/Fields.h"
#include "engine/ui/controls/Slider.h"

namespace tw {

TW_FIELDS(SimpleProgressBar, first, second);

float SimpleProgressBar::firstValue() const {
    return first->value();
}

void SimpleProgressBar::setFirstValue(float value) {
    first->setValue(value);
}

float SimpleProgressBar::secondValue() const {
    return second->value();
}

void SimpleProgressBar::setSecondValue(float value) {
    second->setValue(value);
}

} // namespace tw
