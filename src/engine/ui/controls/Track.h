#pragma once

#include "engine/ui/RectTransform.h"

namespace tw {

struct PointerEventData;

/// The way that the value of a slider or a scrollbar grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TW_ENUM(TrackDirection);

/// Anchors `part` over that stretch of its parent, as fractions along the direction. Its offsets stay.
void spanTrack(RectTransform& part, TrackDirection direction, float from, float to);
/// How far along the parent of `part` the pointer is; beyond 0 to 1 outside it.
std::optional<float> fractionOnTrack(const RectTransform& part, TrackDirection direction,
                                     const PointerEventData& event);

} // namespace tw
