#include "game/map/labels/MarkerLayout.h"

#include <algorithm>
#include <numeric>

namespace tw::Labels {
namespace {

/// Two boxes nearer than this, in screen pixels, are seen to meet: names edge to edge read as one.
constexpr float kApartPixels = 2;

bool meet(const Rect& one, const Rect& other) {
    const Rect both =
        Rect{one.min() - Vec2(kApartPixels, kApartPixels), one.size() + Vec2(kApartPixels, kApartPixels) * 2}
            .intersection(other);
    return !both.empty();
}

bool meetsAny(const Rect& box, const List<Rect>& others) {
    return others.any([&](const Rect& other) { return meet(box, other); });
}

bool meetAny(const List<Rect>& boxes, const List<Rect>& others) {
    return boxes.any([&](const Rect& box) { return meetsAny(box, others); });
}

bool within(const Rect& box, const Rect& screen) {
    return box.x >= screen.x && box.y >= screen.y && box.xMax() <= screen.xMax() && box.yMax() <= screen.yMax();
}

bool allWithin(const List<Rect>& boxes, const Rect& screen) {
    return !boxes.empty() && boxes.all([&](const Rect& box) { return within(box, screen); });
}

/// Whether the place's name may show at all: with its shield, both whole on the screen.
bool plateReadsWhole(const MarkerBoxes& place, const Rect& screen) {
    return place.plate && within(*place.plate, screen) && allWithin(place.marker, screen);
}

using Kind = MarkerBoxes::Kind;

/// The places in the order in which their plates claim room: of two, the one that does not give way first.
List<int> placesByRank(const List<MarkerBoxes>& markers) {
    List<int> order;
    for (int index = 0; index < markers.count(); ++index) {
        if (markers[index].kind == Kind::Place) {
            order.push_back(index);
        }
    }
    order.sortBy([&](int index) { return markers[index].name; });
    return order;
}

} // namespace

Vec2 placeAt(Vec2 viewport, Vec2 farCorner, Vec2 containerSize) {
    return Vec2::max(Vec2::min(viewport * containerSize, farCorner * containerSize),
                     (Vec2::one() - farCorner) * containerSize);
}

void spread(List<float>& places, float max, float spacing) {
    for (int i = 0; i + 1 < places.count(); ++i) {
        const auto followers = static_cast<float>(places.count() - 1 - i);
        places[i] = std::min(places[i], max - followers * spacing);
        places[i + 1] = std::max(places[i + 1], places[i] + spacing);
    }
}

List<Vec2> arrowPlaces(const List<Vec2>& placed, Vec2 min, Vec2 max, float spacing) {
    List<Vec2> places = placed.map([&](Vec2 at) { return Vec2::max(min, Vec2::min(at, max)); });
    const auto fixEdge = [&](int axis, float edge, float least, float most) {
        List<int> row;
        for (int index = 0; index < places.count(); ++index) {
            if (places[index][1 - axis] == edge) {
                row.push_back(index);
            }
        }
        row.sortBy([&](int index) { return places[index][axis]; });
        List<float> along = row.map([&](int index) { return places[index][axis]; });
        spread(along, most, spacing);
        // An edge with more arrows than room: those pushed past its start stay at it, on the next, which hides them.
        for (int i = 0; i < row.count(); ++i) {
            places[row[i]][axis] = std::max(along[i], least);
        }
    };
    fixEdge(0, max.y, min.x, max.x);
    fixEdge(0, min.y, min.x, max.x);
    fixEdge(1, min.x, min.y, max.y);
    fixEdge(1, max.x, min.y, max.y);
    return places;
}

List<MarkerShows> whatShows(const List<MarkerBoxes>& markers, const Rect& screen) {
    List<MarkerShows> shows(markers.size());
    // The places' plates claim room in their order, each clear of the other places' shields and of the plates before.
    List<Rect> plates;
    for (const int index : placesByRank(markers)) {
        const std::optional<Rect>& plate = markers[index].plate;
        const bool onAShield = plate && markers.any([&](const MarkerBoxes& other) {
            return other.kind == Kind::Place && &other != &markers[index] && meetsAny(*plate, other.marker);
        });
        shows[index].plate =
            !plate || (plateReadsWhole(markers[index], screen) && !onAShield && !meetsAny(*plate, plates));
        if (plate && shows[index].plate) {
            plates.push_back(*plate);
        }
    }
    List<Rect> places = plates;
    for (const MarkerBoxes& marker : markers) {
        if (marker.kind == Kind::Place) {
            places.append(marker.marker);
        }
    }
    // What shows on the screen, for the arrows to keep off: the places, and the ships that lie on none.
    List<Rect> shown = places;
    for (int index = 0; index < markers.count(); ++index) {
        const MarkerBoxes& ship = markers[index];
        if (ship.kind != Kind::Ship) {
            continue;
        }
        shows[index].marker = !meetAny(ship.marker, places);
        shows[index].plate = shows[index].marker && (!ship.plate || !meetsAny(*ship.plate, places));
        shows[index].taunt =
            shows[index].marker && (!ship.taunt || (!meetsAny(*ship.taunt, places) && allWithin(ship.marker, screen)));
        if (shows[index].marker) {
            shown.append(ship.marker);
        }
    }
    // The arrows in their order: one that would lie on a marker that shows, or on an arrow before it, hides. Along an
    // edge they stand apart, but the two edges of a corner meet.
    for (int index = 0; index < markers.count(); ++index) {
        if (markers[index].kind == Kind::Arrow) {
            shows[index].marker = !meetAny(markers[index].marker, shown);
            shows[index].plate = shows[index].marker;
            if (shows[index].marker) {
                shown.append(markers[index].marker);
            }
        }
    }
    return shows;
}

} // namespace tw::Labels
