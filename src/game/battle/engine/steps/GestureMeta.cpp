/*
 * Lists the fields of the two gesture records and builds a changed record from a plain one.
 */
#include "game/battle/engine/steps/GestureMeta.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(GestureMeta, gestureName, gesturePosition, gestureScale, gestureDuration, accelerationPow, useGameTime);
TW_FIELDS(GestureChangedMeta, positionChanged, scaleChanged, durationChanged, accelerationChanged);

// The scale stays 1, 1, 1 and the four flags stay false until a caller sets them.
GestureChangedMeta::GestureChangedMeta(const GestureMeta& source) {
    gestureName = source.gestureName;
    gesturePosition = source.gesturePosition;
    gestureDuration = source.gestureDuration;
    accelerationPow = source.accelerationPow;
    useGameTime = source.useGameTime;
}

} // namespace tw
