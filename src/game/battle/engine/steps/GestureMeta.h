#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"

namespace tw {

/// Where and how a cutscene shot shows a quick-time gesture.
struct GestureMeta : Record {
    std::string gestureName;
    Vec2 gesturePosition;
    Vec3 gestureScale{1, 1, 1};
    float gestureDuration = 0; // seconds
    int accelerationPow = 0;   // the exponent of the progress curve
    bool useGameTime = false;  // slow motion slows the gesture too

    TW_RECORD(GestureMeta);
};

/// The same, saying which of its values override the gesture's own.
struct GestureChangedMeta : GestureMeta {
    GestureChangedMeta() = default;
    /// Takes everything but the scale.
    explicit GestureChangedMeta(const GestureMeta& source);

    bool positionChanged = false;
    bool scaleChanged = false;
    bool durationChanged = false;
    bool accelerationChanged = false;

    TW_RECORD(GestureChangedMeta, GestureMeta);
};

} // namespace tw
