#include "game/core/threading/WaitObjects.h"

#include "base/Clock.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

// Both waits count steady time rather than the device's local time: a clock that the player sets, or a change of
// summer time, must neither end a wait early nor stretch it.
WaitForCondition::WaitForCondition(Delegate<bool()> condition, int64_t timeoutMs) : _condition(std::move(condition)) {
    if (timeoutMs > 0) {
        _clock = service<IClock>();
        _timeoutTime = _clock->steady() + TimeSpan::fromMilliseconds(static_cast<double>(timeoutMs));
    }
}

bool WaitForCondition::ready() {
    if (!timeout())
        return _condition();
    std::exchange(onReadyTimeout, nullptr).callIfSet();
    return true;
}

bool WaitForCondition::timeout() const {
    return _clock && _clock->steady() > _timeoutTime;
}

WaitSeconds::WaitSeconds(double seconds)
    : _clock(service<IClock>()), _endTime(_clock->steady() + TimeSpan::fromSeconds(seconds)) {}

bool WaitSeconds::ready() {
    return _clock->steady() > _endTime;
}

} // namespace tw
