/*
 * Passes pointer events to the base button and then to a click counter, which tells single clicks,
 * double clicks and holds apart. A press starts the hold timing, and lifting, leaving or disabling
 * ends it. The safe timer and the listener check feed into isInteractable, whereas settling is
 * checked apart from it, when a press or click arrives. Tinting runs over the button's own graphic
 * and the added ones together.
 */
#include "game/gui/controls/buttons/ButtonExtended.h"

#include "base/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/core/views/SafeTimeCounter.h"

namespace tw {

TW_TABLE(ButtonExtended) {
    TW_MEMBERS(SoundName, _onlyWhileHeard, _settlesOnAppearing);
    TW_OPTIONAL(_targetGraphics);
}

void ButtonExtended::whenDestroyed() {
    Button::whenDestroyed();
    // Drops the counter's listeners, so a check that is still scheduled reaches none of them.
    _clickCounter->shutdown();
}

void ButtonExtended::whenCreated() {
    Button::whenCreated();
    _clickCounter->control = object();
}

void ButtonExtended::whenEnabled() {
    Button::whenEnabled();
    if (_settlesOnAppearing) {
        settle();
    }
}

void ButtonExtended::whenDisabled() {
    Button::whenDisabled();
    // No lifting reaches a button that is switched off.
    _clickCounter->signalHold(false);
}

void ButtonExtended::onPointerDown(PointerEventData& event) {
    Button::onPointerDown(event);
    // Noted for every press, even on a button that is switched off, so the click that follows
    // never reads an older press's answer.
    _pressedUnsettled = !isSettled();
    if (isInteractable() && !_pressedUnsettled) {
        _clickCounter->signalHold(true);
        onDown();
    }
}

void ButtonExtended::onPointerUp(PointerEventData& event) {
    Button::onPointerUp(event);
    // Every lift ends the hold, so a button that stopped taking touches while pressed raises no hold afterwards.
    _clickCounter->signalHold(false);
    if (isInteractable()) {
        onUp();
    }
}

void ButtonExtended::onPointerClick(PointerEventData& event) {
    // Asked once, before any handler runs: a handler that calls settle must not make the counter
    // miss the very tap that it is handling.
    const bool takes = takesThisTap();
    if (takes) {
        Button::onPointerClick(event);
    }
    AudioHelper::playGUISounds(SoundName);
    // The click's handlers may have destroyed the button or switched it off, so both are looked at
    // again.
    if (takes && object() && isInteractable()) {
        _clickCounter->signalClicked();
    }
}

void ButtonExtended::onPointerEnter(PointerEventData& event) {
    Button::onPointerEnter(event);
    onEnter();
}

void ButtonExtended::onPointerExit(PointerEventData& event) {
    Button::onPointerExit(event);
    onExit();
    _clickCounter->signalHold(false);
    // Ending the hold does not clear this; only the next press does, so it still tells whether a
    // hold was raised.
    if (_clickCounter->wasHeld()) {
        onHoldCancel();
    }
}

bool ButtonExtended::isSafe() const {
    return !_safeTimer || _safeTimer->isSafe();
}

bool ButtonExtended::isInteractable() const {
    return Button::isInteractable() && isSafe() && (!_onlyWhileHeard || isHeard());
}

void ButtonExtended::settle() {
    // A new counter each time, so a repeated call starts the moment over.
    _settling = make<SafeTimeCounter>();
    _settling->start();
}

void ButtonExtended::settle(const Ref<Button>& button) {
    if (const Ref<ButtonExtended> extended = button.as<ButtonExtended>()) {
        extended->settle();
    }
}

bool ButtonExtended::isSettled() const {
    return !_settling || _settling->isSafe();
}

bool ButtonExtended::isHeard() const {
    return onClick || onClickSingle || onClickDouble || onHold;
}

void ButtonExtended::validate() {
    setInteractable(isSafe());
    refreshState();
}

void ButtonExtended::setSafeTimer(const Ptr<SafeTimeCounter>& timer) {
    // Setting the same timer again neither changes the button's state nor starts a second waiting
    // routine.
    if (timer != _safeTimer) {
        _safeTimer = timer;
        validate();
        service<IHomeThreadHelper>()->executeCoroutine(validateWhenSafe());
    }
}

Routine ButtonExtended::validateWhenSafe() {
    // Reads the current timer in each frame: if it is replaced during the wait, this routine waits
    // for the new one too, and if it is removed, the wait ends.
    while (!isSafe()) {
        co_await nextFrame;
    }
    validate();
}

List<Ref<Graphic>> ButtonExtended::targetGraphics() const {
    List<Ref<Graphic>> graphics{targetGraphic()};
    graphics.append(_targetGraphics);
    // The button's own graphic may be missing, and so may listed ones; callers can use every entry
    // unchecked.
    graphics.removeIf([](const Ref<Graphic>& graphic) { return !graphic; });
    return graphics;
}

int ButtonExtended::specialIndexOf(const Ref<Graphic>& graphic) const {
    return _specialColors.findIndex([&](const SpecialColors& special) { return special.graphic == graphic; });
}

void ButtonExtended::addTargetGraphic(const Ref<Graphic>& graphic) {
    _targetGraphics.push_back(graphic);
    refreshState(true);
}

void ButtonExtended::addTargetGraphic(const Ref<Graphic>& graphic, const ColorBlock& specialColors) {
    // Refused before the graphic is listed, so a failed call leaves the button as it was.
    if (specialIndexOf(graphic) >= 0) {
        throw Error("'" + graphic->object()->name() + "' has state colours of its own already");
    }
    // Stored before the graphic is added, because adding refreshes the state and the tint has to
    // find these colours by then.
    _specialColors.push_back({graphic, specialColors});
    addTargetGraphic(graphic);
}

void ButtonExtended::doStateTransition(SelectionState state, bool instant) {
    // Our controls know no transition but the tint, so no sprite or animation transition can come here to refuse.
    if (transition() != Transition::ColorTint) {
        return;
    }
    for (const Ref<Graphic>& graphic : targetGraphics()) {
        const int special = specialIndexOf(graphic);
        const ColorBlock& block = special < 0 ? colors() : _specialColors[special].colors;
        // The fade time is the button's own even for special colours, so all graphics finish
        // changing together.
        graphic->crossFadeTint(block.colorOf(state), instant ? 0 : colors().fadeDuration);
    }
}

} // namespace tw
