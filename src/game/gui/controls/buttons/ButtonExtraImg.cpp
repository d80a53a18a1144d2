/*
 * Passes its button's clicks on to its own listeners and marks itself selected. It never deselects
 * itself; whoever owns the group of buttons has to do that.
 */
#include "game/gui/controls/buttons/ButtonExtraImg.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_TABLE(ButtonExtraImg) {
    TW_MEMBERS(_button);
    TW_OPTIONAL(_notif, _marker);
}

void ButtonExtraImg::whenCreated() {
    _button->onClick += bind(this, &ButtonExtraImg::click);
}

void ButtonExtraImg::click() {
    if (onClick) {
        // Selected before the listeners run, so a listener can still take the selection back.
        setSelected(true);
        onClick();
    }
}

void ButtonExtraImg::setSelected(bool selected) {
    if (_marker) {
        _marker->setLocalEulerAngles({0, 0, selected ? 180.0f : 0.0f});
    }
}

void ButtonExtraImg::setNotif(bool isActive) {
    if (_notif) {
        _notif->setActive(isActive);
    }
}

} // namespace tw
