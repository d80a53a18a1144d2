#include "game/gui/core/effects/LetterBox.h"

#include "base/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"

namespace tw {

TW_FIELDS(LetterBox, top, bottom);

void LetterBox::letterboxing(float time, bool showText, Action<> onComplete) {
    _onLetterboxComplete = std::move(onComplete);
    _showText = showText;
    animateLetterbox(DefaultLetterboxSize, time);
}

void LetterBox::unLetterboxing(float time, Action<> onComplete) {
    _onUnletterboxComplete = std::move(onComplete);
    // The caption goes first, so that a callback run at once by a slide of no time may show it again.
    changeTextVisible(false);
    animateLetterbox(0, time);
}

void LetterBox::setLetterboxValue(float value) {
    setLetterboxHeight(value * DefaultLetterboxSize);
    object()->setActive(value > 0);
    changeTextVisible(value == 1);
}

void LetterBox::setAppearing(bool appearing) {
    _appearing = appearing;
    onLetterboxChanged();
}

float LetterBox::currentLetterboxHeight() const {
    return top->rectTransform()->sizeDelta().y;
}

void LetterBox::animateLetterbox(float valueTo, float time) {
    object()->setActive(true);
    stopAllRoutines();
    Tweens::stop(object());

    const bool turnsRound = _appearing != (valueTo > 0);
    if (turnsRound) {
        setAppearing(valueTo > 0);
    }
    if (turnsRound && time > 0 && object()->activeInHierarchy()) {
        startRoutine(playTween(valueTo, time));
        return;
    }
    // A second slide the same way also sets the height: the tween it stopped would otherwise leave the bars half-way.
    setLetterboxHeight(valueTo);
    letterboxAnimateComplete();
}

Routine LetterBox::playTween(float valueTo, float time) {
    co_await nextFrame;
    co_await nextFrame;
    const TweenOptions options{.time = time,
                               .ease = EaseCurveType::easeOutExpo,
                               .ignoreTimeScale = true,
                               .onComplete = bind(this, &LetterBox::letterboxAnimateComplete)};
    Tweens::value(object(), currentLetterboxHeight(), valueTo, bind(this, &LetterBox::setLetterboxHeight), options);
}

void LetterBox::setLetterboxHeight(float height) {
    const Vec2 size{top->rectTransform()->sizeDelta().x, height};
    top->rectTransform()->setSizeDelta(size);
    bottom->rectTransform()->setSizeDelta(size);
}

void LetterBox::letterboxAnimateComplete() {
    // Cleared before the call, which may ask for the next slide.
    const Action<> callback = _appearing ? _onLetterboxComplete : _onUnletterboxComplete;
    _onLetterboxComplete = nullptr;
    _onUnletterboxComplete = nullptr;
    if (!_appearing) {
        object()->setActive(false);
    }
    callback.callIfSet();
    if (_appearing && _showText) {
        changeTextVisible(true);
    }
}

void LetterBox::changeTextVisible(bool visible) {
    // Under the global windows layer rather than under nothing: a widget outside a canvas is never drawn.
    if (!_tapToSkipObj && visible) {
        _tapToSkipObj =
            service<IGUILoader>()->load("TapToSkip", UIType::Widget, GUICanvasGlobalContainer::windowsContainer());
    }
    if (_tapToSkipObj) {
        _tapToSkipObj->setActive(visible);
    }
}

} // namespace tw
