#pragma once

#include "engine/math/Rect.h"

// The boxes that a map marker's placement shares with its search for the shortest way clear of the controls and of
// the other markers; the search itself, with the members of the marker that run it, is in WayClear.cpp.
namespace tw::Labels {

/// The boxes, larger by `by` on every side.
List<Rect> grown(const List<Rect>& boxes, float by);

/// The boxes, moved by `by`.
List<Rect> shifted(const List<Rect>& boxes, Vec2 by);

/// The room between those of a label's pictures that stand one above the other, as between a shield and its name
/// plate: a marker that stood there would seem to carry the other's name.
List<Rect> roomsBetween(const List<Rect>& pictures);

/// The controls that boxes within `outline` could touch on a slide shorter than `reach`, in their order: one further
/// away than that along either axis stays clear of every such slide. A pixel is left for rounding.
List<Rect> withinReach(const List<Rect>& controls, const Rect& outline, float reach);

} // namespace tw::Labels
