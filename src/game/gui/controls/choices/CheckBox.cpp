/*
 * The default state and each click both go through `updateState`, which stores the state and shows
 * or hides the tick; only the click asks it to raise `onChange`.
 */
#include "game/gui/controls/choices/CheckBox.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_FIELDS(CheckBox, checkButton, checkImage, defaultValue);

void CheckBox::whenCreated() {
    updateState(defaultValue, false);
    checkButton->onClick += bind(this, [this] { updateState(!_checked, true); });
}

void CheckBox::updateState(bool isCheck, bool executeEvent) {
    _checked = isCheck;
    checkImage->object()->setActive(isCheck);
    if (executeEvent) {
        onChange(isCheck);
    }
}

} // namespace tw
