/*
 * Plays one fade as a chain of tweens: each one starts the next on completion, until the last
 * switches the object off. With the default times this takes 0.3 + 1 + 0.5 = 1.8 seconds.
 */
#include "game/gui/core/effects/Vignette.h"

#include "base/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tw {

TW_FIELDS(Vignette, valueFrom, valueTo, timeToShow, timeShowed, timeToHide, show);

void Vignette::whenStarted() {
    // Shown before its first frame, it must not hide on that frame and cut its own fade.
    if (!_wasShown) {
        hideComplete();
    }
}

void Vignette::show() {
    _wasShown = true;
    object()->setActive(true);
    // A repeated call starts over from `valueFrom`. Without this stop, the earlier chain would run
    // on and switch the object off during the new fade.
    Tweens::stop(object());
    startTween(valueFrom, valueTo, timeToShow, EaseCurveType::easeOutQuart, &Vignette::showed);
}

void Vignette::showed() {
    // Both ends are equal, so this tween serves only as a timer for the hold.
    startTween(valueTo, valueTo, timeShowed, EaseCurveType::linear, &Vignette::hide);
}

void Vignette::hide() {
    startTween(valueTo, valueFrom, timeToHide, EaseCurveType::linear, &Vignette::hideComplete);
}

void Vignette::hideComplete() {
    object()->setActive(false);
}

void Vignette::startTween(float from, float to, float time, EaseCurveType ease, void (Vignette::*next)()) {
    Tweens::value(object(), from, to, bind(this, &Vignette::changeColor),
                  {.time = time, .ease = ease, .ignoreTimeScale = true, .onComplete = bind(this, next)});
}

void Vignette::changeColor(float alpha) {
    getComponent<Image>()->setAlpha(alpha);
}

} // namespace tw
