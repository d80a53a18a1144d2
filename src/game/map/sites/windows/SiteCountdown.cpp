/*
 * Reports the seconds left on a repeating timer, working them out from the steady clock, so late
 * ticks do not add up to an error.
 */
#include "game/map/sites/windows/SiteCountdown.h"

#include "base/Clock.h"
#include "game/core/scheduling/ITimer.h"

namespace tw {
namespace {

constexpr int kSecondMs = 1000;

} // namespace

SiteCountdown::SiteCountdown(Ptr<ITimer> timer, Ptr<IClock> clock) : _timer(timer), _clock(clock) {}

void SiteCountdown::start(int secondsLeft, Action<int> onTick) {
    stop();
    _secondsAtStart = secondsLeft;
    _start = _clock->steady();
    _onTick = std::move(onTick);
    _task = _timer->create(kSecondMs, true, bind(this, &SiteCountdown::tick));
}

void SiteCountdown::stop() {
    _timer->remove(std::exchange(_task, nullptr));
    _onTick = {};
}

void SiteCountdown::tick() {
    // Whole seconds only: started at 10, after 3400 ms this takes off 3 and leaves 7.
    const int left = _secondsAtStart - static_cast<int>((_clock->steady() - _start).wholeMilliseconds() / kSecondMs);
    _onTick.callIfSet(std::max(left, 0));
    if (left < 1) {
        stop();
    }
}

} // namespace tw
