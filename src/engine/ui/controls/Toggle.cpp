/*
 * Flips a switch and keeps the toggles of a group exclusive. Requests go through set, which
 * applies the group's rule, and apply then writes the state, shows the checkmark and raises the
 * event without asking the group. A toggle is listed in a group only while active and enabled, so
 * updateMembership runs whenever that, the parent or the chosen group changes.
 */
#include "engine/ui/controls/Toggle.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(Toggle) {
    TW_MEMBERS(_isOn);
    TW_OPTIONAL(_checkmark, _group);
}

TW_FIELDS(ToggleGroup, allowSwitchOff);

Ref<Toggle> ToggleGroup::activeToggle() const {
    return _toggles.find([](const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); });
}

Ref<ToggleGroup> Toggle::group() const {
    return _group ? _group : getComponentInParent<ToggleGroup>(true);
}

void Toggle::setGroup(const Ref<ToggleGroup>& group) {
    _group = group;
    updateMembership();
}

void Toggle::set(bool on, bool notify) {
    // In a group that does not allow switching off, the toggle that is on can only go off by
    // another going on.
    if (on == _isOn || (!on && _joinedGroup && !_joinedGroup->allowSwitchOff)) {
        return;
    }
    if (const Ref<Toggle> other = on && _joinedGroup ? _joinedGroup->activeToggle() : nullptr) {
        // Calling set here would be refused by the rule above, so the other toggle is switched off
        // with apply.
        other->apply(false, notify);
    }
    apply(on, notify);
}

void Toggle::apply(bool on, bool notify) {
    _isOn = on;
    if (_checkmark) {
        _checkmark->setActive(on);
    }
    if (notify) {
        onValueChanged(on);
    }
}

void Toggle::updateMembership() {
    const Ref<ToggleGroup> wanted = isActiveAndEnabled() ? group() : nullptr;
    if (wanted == _joinedGroup) {
        return;
    }
    if (_joinedGroup) {
        _joinedGroup->_toggles.remove(this);
    }
    _joinedGroup = wanted;
    if (!wanted) {
        return;
    }
    // Looked up before this toggle joins, since afterwards the search could find this toggle
    // itself. The newcomer stays on and the one that was on goes off, with its event raised.
    const Ref<Toggle> rival = _isOn ? wanted->activeToggle() : nullptr;
    wanted->_toggles.push_back(this);
    if (rival) {
        rival->apply(false, true);
    }
}

void Toggle::onPointerClick(PointerEventData&) {
    onSubmit();
}

void Toggle::onSubmit() {
    if (acceptsInput()) {
        setIsOn(!_isOn);
    }
}

void Toggle::whenFieldsChanged() {
    Selectable::whenFieldsChanged();
    if (isActiveAndEnabled()) {
        apply(_isOn, false);
    }
}

void Toggle::whenEnabled() {
    Selectable::whenEnabled();
    // Brings the checkmark into line with the stored state, without an event as nothing has
    // changed.
    apply(_isOn, false);
    updateMembership();
}

void Toggle::whenDisabled() {
    Selectable::whenDisabled();
    updateMembership();
}

void Toggle::whenParentChanged() {
    Selectable::whenParentChanged();
    updateMembership();
}

} // namespace tw
