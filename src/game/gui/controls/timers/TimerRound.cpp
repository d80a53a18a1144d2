#include "game/gui/controls/timers/TimerRound.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {

TW_TABLE(TimerRound) {
    TW_MEMBERS(_text, _fill, _tooltipState, _tooltipPossibleMultiLanguagesDescription, _timerRevert, _twoUnits,
               _timerMin, _timerMax);
    TW_OPTIONAL(_back, _tooltipObject);
}

// Every caller of the click runs it without event data, so `OnPointerClick` takes none.
void TimerRound::whenStarted() {
    const Ref<Button> button = _fill->getComponent<Button>();
    if (!_tooltipState.empty()) {
        button->onClick += bind(this, &TimerRound::openTooltip);
    }
    button->onClick += bind(this, [this] { OnPointerClick.callIfSet(); });
}

void TimerRound::showTooltip() {
    // The ring's click runs `OnPointerClick`, whose owner may ask for the tooltip again from there.
    if (_showingTooltip) {
        return;
    }
    _showingTooltip = true;
    const ScopeExit done([this] { _showingTooltip = false; });
    _fill->getComponent<Button>()->onClick();
}

void TimerRound::openTooltip() {
    onPreShowTooltip.callIfSet();
    const Ref<SceneObject> target = _tooltipObject ? _tooltipObject : _fill->object();
    Tooltip::Settings settings(target, _tooltipState);
    settings.preTimerInjection = preTimerInjection;
    settings.duration = narrowToInt(_value.wholeSeconds());
    settings.possibleMultiLanguagesDescription = _tooltipPossibleMultiLanguagesDescription;
    _toolTip = Tooltip::show(std::move(settings), target);
}

void TimerRound::showBack(Color color) {
    _back->setColor(color);
    _back->object()->setActive(true);
}

// A countdown left running on the label would write over the fixed time at its next tick.
void TimerRound::showDuration(std::int64_t duration) {
    _guiTimer->tryRemoveTimer(_text);
    _text->setText(TimeFormatter::formatTimeShort(duration, false));
    _fill->setFillAmount(_timerRevert ? _timerMin : _timerMax);
    object()->setActive(true);
}

void TimerRound::showRemaining(std::int64_t remaining, std::int64_t duration, Action<TimeSpan> onUpdate,
                               Rounding rounding) {
    run(GUITimerSettings::fromDuration(_text, remaining),
        bind(this, [this, duration, onUpdate, rounding](TimeSpan left) {
            showShare(left, left.totalSeconds(), duration);
            onUpdate.callIfSet(left);
            if (_twoUnits) {
                return text::replace(TimeFormatter::formatTimeMediumLeft(left), " ", "\n");
            }
            return TimeFormatter::formatTimeShort(left, rounding == Rounding::Up);
        }));
}

void TimerRound::showEnding(std::int64_t ends, std::int64_t duration) {
    run(GUITimerSettings::fromStop(_text, ends), bind(this, [this, duration](TimeSpan left) {
            showShare(left, left.totalSeconds(), duration);
            return TimeFormatter::formatTimeShortRoundDown(left);
        }));
}

void TimerRound::showEndingDays(std::int64_t ends, int durationDays) {
    run(GUITimerSettings::fromStop(_text, ends), bind(this, [this, durationDays](TimeSpan left) {
            showShare(left, std::ceil(left.totalDays()), durationDays);
            return TimeFormatter::formatTimeShort(left, true);
        }));
}

void TimerRound::run(GUITimerSettings timer, GUITimerSettings::TimeSpanFormatFunc format) {
    _format = format;
    _guiTimer->createUpdateTimer(timer.apply(std::move(format), bind(this, &TimerRound::onComplete)));
    object()->setActive(true);
}

void TimerRound::showShare(TimeSpan left, float amount, float whole) {
    _value = left;
    const float ratio = whole == 0 ? _timerMax : clamp(amount / whole, _timerMin, _timerMax);
    _fill->setFillAmount(_timerRevert ? 1 - ratio : ratio);
}

void TimerRound::hide() {
    _guiTimer->tryRemoveTimer(_text);
    object()->setActive(false);
}

void TimerRound::onComplete() {
    // The last tick shows about a second left, unless the server's clock was set forward past the end: then it would
    // go on showing the days that were left before.
    _text->setText(_format(TimeSpan()));
    if (_toolTip && _toolTip->isShowed()) {
        _toolTip->close();
    }
}

} // namespace tw
