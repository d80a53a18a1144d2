/*
 * Gives buttons their pressed look in three independent ways. Two components subscribe to the
 * button's events once, at start, while the third receives pointer events through its handler
 * interfaces. None remembers whether it is pressed: each event writes the whole look outright, so
 * a repeated one changes nothing.
 */
#include "game/gui/controls/buttons/PressEffects.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/buttons/ButtonExtended.h"

namespace tw {

TW_STRUCT_FIELDS(HighlightButton::Settings, inactiveColor, activeColor, texts, images);
TW_FIELDS(HighlightButton, settings);

void HighlightButton::whenStarted() {
    const Ref<ButtonExtended> button = getComponent<ButtonExtended>();
    button->onDown += bind(this, [this] { changeSelected(true); });
    button->onUp += bind(this, [this] { changeSelected(false); });
    button->onExit += bind(this, [this] { changeSelected(false); });
    // Replaces the template's colours at once, before any press.
    changeSelected(false);
}

void HighlightButton::changeSelected(bool active) {
    // A text listed in two entries ends up with the later entry's colour.
    for (const Settings& entry : settings) {
        const Color color = active ? entry.activeColor : entry.inactiveColor;
        for (const Ref<Text>& text : entry.texts) {
            text->setColor(color);
        }
        for (const Ref<Image>& image : entry.images) {
            image->setColor(color);
        }
    }
}

TW_TABLE(ButtonAnimation) {
    TW_MEMBERS(_pressedAnimationBoolName);
    TW_OPTIONAL(targetButton);
}

void ButtonAnimation::whenStarted() {
    targetButton = targetButton ? targetButton : getComponent<ButtonExtended>();
    // Nothing is subscribed without both, so `showPressed` can use them unchecked.
    if (!targetButton || !targetButton->getComponent<Animator>()) {
        return;
    }
    targetButton->onDown += bind(this, [this] { showPressed(true); });
    targetButton->onUp += bind(this, [this] { showPressed(false); });
    // A pointer that returns still holding the button shows it pressed again; mere hovering gives
    // false.
    targetButton->onEnter += bind(this, [this] { showPressed(targetButton->isHeld()); });
    targetButton->onExit += bind(this, [this] { showPressed(false); });
}

void ButtonAnimation::showPressed(bool pressed) {
    targetButton->getComponent<Animator>()->setBool(_pressedAnimationBoolName, pressed);
}

TW_FIELDS(PressButtonEffect, pushedScale, activeScale);

void PressButtonEffect::onPointerDown(PointerEventData&) {
    transform()->setLocalScale(pushedScale);
}

void PressButtonEffect::onPointerUp(PointerEventData&) {
    // Release sets `activeScale`, not the scale from before the press.
    transform()->setLocalScale(activeScale);
}

} // namespace tw
