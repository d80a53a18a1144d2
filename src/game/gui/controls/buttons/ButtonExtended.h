#pragma once

#include "engine/ui/controls/Button.h"
#include "game/gui/controls/buttons/ClickCounter.h"

namespace tw {

class SafeTimeCounter;

/// The game's button: it sounds, counts clicks and holds, can wait for a safe timer, and tints further graphics along
/// with its own. The plain `onClick` is still raised for every click, held or not.
class ButtonExtended : public Button {
    const Ptr<ClickCounter> _clickCounter = make<ClickCounter>();

    TW_CLASS(ButtonExtended, Button);

    /// Played for every click, even while the button is not interactable.
    std::string SoundName = "click";

    Event<>& onClickSingle = _clickCounter->onClickSingle;
    Event<>& onClickDouble = _clickCounter->onClickDouble;
    Event<>& onHold = _clickCounter->onHold;
    /// The finger has left, or was lifted, after a hold.
    Event<> onHoldCancel;
    Event<> onDown;
    Event<> onUp;
    Event<> onEnter;
    Event<> onExit;

    bool useLongHold() const { return _clickCounter->useLongHold; }
    void setUseLongHold(bool use) { _clickCounter->useLongHold = use; }
    bool isHeld() const { return _clickCounter->isHeld(); }
    void setCustomSound(std::string name) { SoundName = std::move(name); }
    void checkClickEventImmediately() { _clickCounter->invokeCheckRunSingleClick(); }

    const Ptr<SafeTimeCounter>& safeTimer() const { return _safeTimer; }
    /// The button is off until the timer is safe, and then on, even if it was switched off meanwhile.
    void setSafeTimer(const Ptr<SafeTimeCounter>& timer);
    bool isSafe() const;
    /// Makes the button interactable exactly when it is safe.
    void validate();
    /// False for a button that reacts only while heard (see `_onlyWhileHeard`) and that nobody listens to.
    bool isInteractable() const override;

    /// From now on the button takes no tap for a moment (`SafeTimeCounter::SAFE_TIME`), nor one whose press began
    /// meanwhile; it looks as usual all the while. For a button that pays and has just taken the place of one that did
    /// not, as a tournament's entry takes its claim's: a quick tap meant for the claim must not pay for the entry. A
    /// template asks for it at every appearance with `settlesOnAppearing`; a button that keeps its place and turns
    /// into a paying one calls this itself.
    void settle();
    /// `settle` for a kit button held as a plain one; a button of another kind takes its taps as ever.
    static void settle(const Ref<Button>& button);
    /// The moment of `settle` is over.
    bool isSettled() const;

    /// The button's own graphic comes first.
    List<Ref<Graphic>> targetGraphics() const;
    void addTargetGraphic(const Ref<Graphic>& graphic);
    /// Throws when the graphic has colours of its own already.
    void addTargetGraphic(const Ref<Graphic>& graphic, const ColorBlock& specialColors);

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerClick(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

protected:
    void doStateTransition(SelectionState state, bool instant) override;
    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;
    void whenDestroyed() override;

private:
    struct SpecialColors {
        Ref<Graphic> graphic;
        ColorBlock colors;
    };

    int specialIndexOf(const Ref<Graphic>& graphic) const;
    Routine validateWhenSafe();

    /// Whether anybody listens to the button's clicks or holds; a pressed look alone is no purpose.
    bool isHeard() const;
    /// Settled, and the press that ends in this tap began settled too.
    bool takesThisTap() const { return isSettled() && !_pressedUnsettled; }

    Ptr<SafeTimeCounter> _safeTimer;
    /// For a widget that is sometimes picked and sometimes only looked at (a hero's portrait, an item): the button
    /// takes a press only while something listens to it, so a portrait shown for its looks is no button at all.
    bool _onlyWhileHeard = false;
    /// Every appearance starts `settle`.
    bool _settlesOnAppearing = false;
    /// Since the last `settle`; none for a button that never settles.
    Ptr<SafeTimeCounter> _settling;
    bool _pressedUnsettled = false;
    /// Besides the button's own; a template may list some.
    List<Ref<Graphic>> _targetGraphics;
    List<SpecialColors> _specialColors;
};

} // namespace tw
