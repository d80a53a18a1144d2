#pragma once

#include "base/Ptr.h"

#include <cstdint>

namespace tw {
class IClock;
}

/// The frame's times, in seconds. Game time runs at the time scale; unscaled time does not. Both stand still within a
/// frame, and `realtime` never does.
namespace tw::Time {

float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
/// Since the engine started, read from the clock now.
float realtime();
std::int64_t frameCount();

float timeScale();
/// From the next frame on; 0 stops game time.
void setTimeScale(float scale);

/// The clock that the engine runs on: virtual in tests.
const Ptr<IClock>& clock();

} // namespace tw::Time
