#include "game/gui/controls/timers/GUITimer.h"

#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/ITimer.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/server/IServerTime.h"

namespace tw {

namespace {

constexpr double kTickMilliseconds = 1000;

/// A countdown counts the smaller unit it shows once begun, so that a 30-minute one reads 30 minutes, not 29, once it
/// has started.
std::string defaultText(TimeSpan span, bool countsUp) {
    return countsUp ? TimeFormatter::formatTimeMedium(span) : TimeFormatter::formatTimeMediumLeft(span);
}

} // namespace

// The builders are the only way to make a record, so they have no instance forms, and `apply` is the one way to set
// the format and callbacks. The task lives in the service's own entry, and since plain and tagged labels are one
// component here, one `tryRemoveTimer` serves both.
GUITimerSettings GUITimerSettings::fromStop(const Ref<Text>& textField, std::int64_t UTCTimeStampStop) {
    GUITimerSettings settings;
    settings.textField = textField;
    settings.timerType = TimerType::Decrement;
    settings.stop = DateTime::fromUnixSeconds(UTCTimeStampStop);
    return settings;
}

GUITimerSettings GUITimerSettings::fromDuration(const Ref<Text>& textField, std::int64_t secondsToStop) {
    GUITimerSettings settings = fromStop(textField, 0);
    settings.stop = service<IServerTime>()->now().addSeconds(secondsToStop);
    return settings;
}

GUITimerSettings GUITimerSettings::fromIncrementDuration(const Ref<Text>& textField, DateTime start,
                                                         std::int64_t secondsToStop) {
    GUITimerSettings settings;
    settings.textField = textField;
    settings.start = start;
    settings.stop = start.addSeconds(secondsToStop);
    return settings;
}

GUITimerSettings GUITimerSettings::timeFromStartInfinite(const Ref<Text>& textField, DateTime start) {
    GUITimerSettings settings = fromIncrementDuration(textField, start, 0);
    settings.infinite = true;
    return settings;
}

GUITimerSettings& GUITimerSettings::apply(TimeSpanFormatFunc newFormat, Action<> whenComplete, Action<> whenUpdated) {
    format = std::move(newFormat);
    onComplete = std::move(whenComplete);
    onUpdate = std::move(whenUpdated);
    return *this;
}

GUITimer::GUITimer(Ptr<IServerTime> serverTime, Ptr<ITimer> timer)
    : _serverTime(std::move(serverTime)), _timer(std::move(timer)) {}

void GUITimer::createUpdateTimer(const GUITimerSettings& settings) {
    tryRemoveTimer(settings.textField);
    const auto running = make<Running>();
    running->settings = settings;
    const ITimer::Method tick = bindWeak(this, [this, weak = Weak<Running>(running)] {
        if (weak) {
            updateTextField(weak.lock());
        }
    });
    running->task = _timers.empty() ? _timer->create(kTickMilliseconds, true, tick)
                                    : _timer->create(_timers.front()->task, true, tick);
    _timers.push_back(running);

    updateTextField(running);
}

void GUITimer::tryRemoveTimer(const Ref<Text>& textField) {
    if (const auto running = _timers.find([&](const auto& timer) { return timer->settings.textField == textField; })) {
        remove(running);
    }
}

void GUITimer::remove(const Ptr<Running>& running) {
    _timer->remove(running->task);
    _timers.remove(running);
}

void GUITimer::updateTextField(const Ptr<Running>& running) {
    const GUITimerSettings& settings = running->settings;
    const DateTime now = _serverTime->now();
    if (!settings.textField) {
        remove(running);
    } else if (now > settings.stop && !settings.infinite) {
        // Removed first: the callback may start the label's next timer.
        remove(running);
        settings.onComplete.callIfSet();
    } else {
        const bool countsUp = settings.timerType == GUITimerSettings::TimerType::Increment;
        const TimeSpan span = countsUp ? now - settings.start : settings.stop - now;
        settings.textField->setText(settings.format ? settings.format(span) : defaultText(span, countsUp));
        settings.onUpdate.callIfSet();
    }
}

} // namespace tw
