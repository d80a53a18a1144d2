/*
 * Converts between fractions along a direction and places on a parent rectangle. One function sets
 * a part's anchors from fractions and the other reads a fraction from the pointer; both use the
 * same axis and reversal, so a part lands where the finger was measured.
 */
#include "engine/ui/controls/Track.h"

#include "base/Fields.h"
#include "engine/ui/events/PointerEventData.h"

namespace tw {
namespace {

int axisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

/// Between a fraction along the direction and one along the axis, either way.
float oriented(TrackDirection direction, float fraction) {
    // Reversal is its own inverse, so one function serves both ways: 0.2 becomes 0.8, and 0.8
    // becomes 0.2.
    const bool reversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return reversed ? 1 - fraction : fraction;
}

} // namespace

TW_ENUM_VALUES(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

void spanTrack(RectTransform& part, TrackDirection direction, float from, float to) {
    const int axis = axisOf(direction);
    Vec2 min = part.anchorMin();
    Vec2 max = part.anchorMax();
    // Reversal swaps the ends: 0 to 0.3 from right to left becomes 1 and 0.7, which must be stored
    // as 0.7 to 1. Anchors on the other axis keep their values.
    min[axis] = std::min(oriented(direction, from), oriented(direction, to));
    max[axis] = std::max(oriented(direction, from), oriented(direction, to));
    part.setAnchors(min, max);
}

std::optional<float> fractionOnTrack(const RectTransform& part, TrackDirection direction,
                                     const PointerEventData& event) {
    const Ref<RectTransform> track = RectTransform::of(part.object()->parent());
    const auto point = track ? track->screenPointToLocal(event.position, event.pressCamera()) : std::nullopt;
    const int axis = axisOf(direction);
    // Without a parent rectangle, a point on it or a positive length there is no fraction, and the
    // last case would divide by zero.
    if (!point || track->size()[axis] <= 0) {
        return std::nullopt;
    }
    // On a track 200 wide, a point 50 from its left edge gives 0.25 left to right and 0.75 right
    // to left.
    return oriented(direction, (*point - track->rect().min())[axis] / track->size()[axis]);
}

} // namespace tw
