/*
 * Tells whether more than the safe time has passed since start(), in milliseconds. With the
 * default 500, a start at 2000 is still unsafe at 2500 and safe at 2501.
 */
#include "game/gui/core/views/SafeTimeCounter.h"

#include "base/Numbers.h"
#include "engine/scene/Time.h"

namespace tw {

float SafeTimeCounter::now() {
    return Time::unscaledTime() * 1000;
}

void SafeTimeCounter::start() {
    _start = now();
}

bool SafeTimeCounter::isSafe() {
    _isSafe = _isSafe || (_start && now() - *_start > static_cast<float>(_safeTime));
    return _isSafe;
}

std::optional<int> SafeTimeCounter::millisecondsTillSafe() const {
    if (!_start) {
        return std::nullopt;
    }
    return truncateToInt(std::max(0.0f, static_cast<float>(_safeTime) - (now() - *_start)));
}

} // namespace tw
