/*
 * Keeps three flags, for finger down, finger inside and selected, and derives the control's state
 * from them whenever it is needed instead of storing it. Event handlers and setters change their
 * field first and then call refreshState, which hands the derived state to doStateTransition to
 * fade the graphic's tint. Controls that inactive objects hold are skipped there and catch up when
 * they are enabled.
 */
#include "engine/ui/controls/Selectable.h"

#include "base/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"

namespace tw {

TW_ENUM_VALUES(Transition, None, ColorTint);
TW_STRUCT_FIELDS(ColorBlock, normal, highlighted, pressed, disabled, colorMultiplier, fadeDuration);

TW_TABLE(Selectable) {
    TW_MEMBERS(_interactable, _transition, _colors);
    TW_OPTIONAL(_targetGraphic);
}

Color ColorBlock::colorOf(SelectionState state) const {
    // The state is used as an index, so this order must match the enumerators of SelectionState.
    const std::array colors = {normal, highlighted, pressed, disabled};
    return colors.at(std::size_t(state)) * colorMultiplier;
}

void Selectable::setInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        refreshState();
    }
}

bool Selectable::isInteractable() const {
    return _interactable && CanvasGroup::allowsInteraction(*object());
}

Ref<Graphic> Selectable::targetGraphic() const {
    return _targetGraphic ? _targetGraphic : getComponent<Graphic>();
}

void Selectable::setTargetGraphic(const Ref<Graphic>& graphic) {
    _targetGraphic = graphic;
    refreshState(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    _colors = colors;
    refreshState();
}

void Selectable::setTransition(Transition transition) {
    _transition = transition;
    refreshState();
}

SelectionState Selectable::selectionState() const {
    // The order of the tests is the priority: a disabled control looks disabled even under a
    // finger. A held finger that slides off no longer counts as pressed, and does again when it
    // returns.
    if (!isInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    return _pointerInside || _selected ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::select() {
    EventSystem::current().setSelectedObject(object());
}

void Selectable::refreshState(bool instant) {
    if (isActiveAndEnabled()) {
        doStateTransition(selectionState(), instant);
    }
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
    const Ref<Graphic> graphic = targetGraphic();
    if (graphic && _transition == Transition::ColorTint) {
        graphic->crossFadeTint(_colors.colorOf(state), instant ? 0 : _colors.fadeDuration);
    }
}

// The press is recorded even when the control is not interactable, so the flag stays true to the
// finger if that changes before the release. Only the selection is withheld.
void Selectable::onPointerDown(PointerEventData&) {
    if (isInteractable()) {
        select();
    }
    _pointerDown = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&) {
    _pointerDown = false;
    refreshState();
}

void Selectable::onPointerEnter(PointerEventData&) {
    _pointerInside = true;
    refreshState();
}

void Selectable::onPointerExit(PointerEventData&) {
    _pointerInside = false;
    refreshState();
}

void Selectable::onSelect() {
    _selected = true;
    refreshState();
}

void Selectable::onDeselect() {
    _selected = false;
    refreshState();
}

// The flags are cleared here so that a control enabled again does not start out pressed or
// selected from before.
void Selectable::whenDisabled() {
    _pointerDown = false;
    _pointerInside = false;
    _selected = false;
    // refreshState would skip a control that is no longer active, so the tint is reset directly.
    // The qualified name calls this class's version even when a derived class overrides it.
    Selectable::doStateTransition(SelectionState::Normal, true);
}

} // namespace tw
