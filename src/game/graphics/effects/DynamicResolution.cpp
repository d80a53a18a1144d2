/*
 * Averages the frame rate over windows of time and turns it into a level that scales the picture.
 * measure only sets request flags; step, called separately, takes them, moves the level by at most
 * one and gives the new size.
 */
#include "game/graphics/effects/DynamicResolution.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"

#include <utility>

namespace tw {

namespace {

constexpr char kLogTag[] = "DynamicResolution";
constexpr float kLevelScales[] = {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr int kLastLevel = std::size(kLevelScales) - 1;
constexpr float kHighestSlowRate = 19;
// Between 19 and 20 neither flag is set, so a rate of 19.5 keeps the level.
constexpr float kLowestGoodRate = 20;

} // namespace

void DynamicResolution::SetupResolution(Vec2 screenSize) {
    _fullSize = screenSize;
    service<ILog>()->LogFormat(kLogTag, "Resolutions:({0}, {1})", screenSize.x, screenSize.y);
}

void DynamicResolution::measure(float deltaTime, float timeScale, float updateInterval) {
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    if (timeScale <= kSmallest || deltaTime <= kSmallest) {
        return;
    }
    // deltaTime is in scaled time: 0.1 at a time scale of 2 is 0.05 real seconds, a rate of 20.
    _timeLeft -= deltaTime / timeScale;
    _accum += timeScale / deltaTime;
    ++_frames;
    if (_timeLeft > 0) {
        return;
    }
    const float average = std::exchange(_accum, 0) / static_cast<float>(std::exchange(_frames, 0));
    _timeLeft = updateInterval;
    _downscaleNow |= average <= kHighestSlowRate;
    _upscaleNow |= average >= kLowestGoodRate;
}

std::optional<Vec2> DynamicResolution::step() {
    const int before = _currentResolutionLevel;
    // Two waiting requests cancel out between the ends: level 2 goes to 1 and back to 2, and no
    // size is given.
    if (std::exchange(_upscaleNow, false) && _currentResolutionLevel > 0) {
        --_currentResolutionLevel;
    }
    if (std::exchange(_downscaleNow, false) && _currentResolutionLevel < kLastLevel) {
        ++_currentResolutionLevel;
    }
    if (_currentResolutionLevel == before || !_fullSize) {
        return std::nullopt;
    }
    service<ILog>()->LogFormat(kLogTag, "_currentResolutionLevel  {0}", _currentResolutionLevel);
    return *_fullSize * kLevelScales[_currentResolutionLevel];
}

} // namespace tw
