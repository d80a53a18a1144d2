#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <string_view>

// Where a map marker stands and what of it shows: a function of its object's point on the screen, the screen, and the
// boxes of the other markers. Nothing here reads the scene, so the rule is the same for the game and for a table of
// cases.
namespace tw::Labels {

/// Where a label stands in its container (of `containerSize` units): over its object's viewport point, or as far
/// towards it as the range in which it shows reaches (`farCorner`, in viewport units, beyond the far edges).
Vec2 placeAt(Vec2 viewport, Vec2 farCorner, Vec2 containerSize);

/// Places arrows sorted along one edge apart: `spacing` from one to the next, none beyond `max`.
void spread(List<float>& places, float max, float spacing);

/// Where arrows placed at `placed` stand: clamped to the area from `min` to `max`, and along each of its edges, the
/// top and bottom rows and then the left and right columns, `spacing` apart. The other coordinate never changes. None
/// leaves the area: where an edge holds more arrows than it has room for, the first ones stand on each other at its
/// start, and all but one of them hide (`whatShows`).
List<Vec2> arrowPlaces(const List<Vec2>& placed, Vec2 min, Vec2 max, float spacing);

/// What of a marker could show, in screen pixels, as it stands.
struct MarkerBoxes {
    enum class Kind {
        /// A place on its island: an encounter, a site, a boss, a region, a chest, a weekly point.
        Place,
        /// A ship's marker, which sails over the others.
        Ship,
        /// A place's marker as an arrow at the screen's edge.
        Arrow,
    };

    Kind kind = Kind::Place;
    /// Of two places whose name plates meet, the one whose name comes later gives way.
    std::string_view name;
    /// Its shield and what stands with it; the arrow of an arrow.
    List<Rect> marker;
    /// The plate with its name, where it has one that shows.
    std::optional<Rect> plate;
    /// A ship's taunt, while one shows beside it.
    std::optional<Rect> taunt;
};

/// Which parts of a marker show. A part that does not show hides where it stands: nothing moves.
struct MarkerShows {
    bool marker = true;
    bool plate = true;
    bool taunt = true;

    bool operator==(const MarkerShows&) const = default;
};

/// Where markers lie on each other, the lower one hides: a place's name plate where it would lie on another place's
/// shield, or on the plate of a place it gives way to; a ship's marker while it lies on a place's, and its taunt while
/// that does; an arrow that would lie on a marker that shows, or on an arrow before it. A place's shield always shows.
/// A name stands under its own shield and nowhere else: its plate shows only while it and its shield lie whole on the
/// `screen`, so that no name reads cut, or alone where its island is out of sight. So a taunt speaks beside its
/// captain only: it shows only while his marker lies whole on the screen. In the order given.
List<MarkerShows> whatShows(const List<MarkerBoxes>& markers, const Rect& screen);

} // namespace tw::Labels
