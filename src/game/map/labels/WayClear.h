#pragma once

#include "engine/math/Rect.h"

#include <optional>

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

/// The slides, in screen pixels, that keep a marker by its island: one that stepped further aside would stand by
/// another island and read as its marker, and a tap on its own island would find nothing there.
class Reach {
public:
    /// Any slide within `slides`.
    explicit Reach(const Rect& slides) : _slides(slides) {}
    /// Pictures standing at `home` stand no further from `island` (in screen pixels) than their own size, across and
    /// along, and no nearer to one of `otherIslands` than to it unless they stand by it.
    Reach(const List<Rect>& home, Vec2 island, List<Vec2> otherIslands);

    const Rect& slides() const { return _slides; }
    bool allows(Vec2 slide) const;

    /// Within this many screen pixels of its own island a marker stands by it, whatever other island is as near: two
    /// islands of a far view stand so close that both lie under one marker.
    static constexpr float ByItsIslandPixels = 8;

private:
    Rect _slides;
    /// The box round the pictures at home.
    Rect _outline;
    Vec2 _island;
    List<Vec2> _otherIslands;
};

/// How far a point lies from a box, in its units: nothing inside it.
float distanceOf(const Rect& box, Vec2 point);

/// The shortest slide within `reach`, up, down, left or right, or turning once, that takes the boxes clear of the
/// others and no further past the screen's edges; none where there is none.
std::optional<Vec2> wayClearWithin(const List<Rect>& boxes, const List<Rect>& others,
                                   const std::optional<Reach>& reach);

/// Whether `reach` allows a slide; it allows every slide where there is none.
bool within(const std::optional<Reach>& reach, Vec2 slide);

} // namespace tw::Labels
