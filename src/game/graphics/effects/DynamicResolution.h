#pragma once

#include "engine/math/Vec.h"

#include <optional>

namespace tw {

/// Keeps the frame rate at 20 or more by shrinking the main camera's picture in steps of a tenth, down to half, and
/// growing it back when the rate recovers.
class DynamicResolution {
public:
    /// Sets the size of level 0. The level is kept.
    void SetupResolution(Vec2 screenSize);
    /// Counts one frame; at the end of each window of `updateInterval` real seconds it asks for a step.
    void measure(float deltaTime, float timeScale, float updateInterval);
    /// Takes the step that was asked for. Gives the new size, when there is one.
    std::optional<Vec2> step();
    int level() const { return _currentResolutionLevel; }

private:
    std::optional<Vec2> _fullSize;
    int _currentResolutionLevel = 0;
    bool _downscaleNow = false;
    bool _upscaleNow = false;
    float _accum = 0;
    int _frames = 0;
    float _timeLeft = 0;
};

} // namespace tw
