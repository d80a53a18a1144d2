#include "game/map/labels/MarkerLayout.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using Kind = Labels::MarkerBoxes::Kind;
using Labels::MarkerBoxes;
using Labels::MarkerShows;

/// A place with a shield of 100 by 100 at `at`, and a plate of 300 by 50 just under it.
MarkerBoxes place(std::string_view name, Vec2 at) {
    return {Kind::Place, name, {{at, {100, 100}}}, Rect{at + Vec2(-100, -60), {300, 50}}, std::nullopt};
}

MarkerBoxes ship(Vec2 at, std::optional<Rect> taunt = std::nullopt) {
    return {Kind::Ship, "pvp_ship", {{at, {80, 80}}}, std::nullopt, taunt};
}

MarkerBoxes arrow(std::string_view name, Vec2 at) {
    return {Kind::Arrow, name, {{at, {100, 100}}}, std::nullopt, std::nullopt};
}

/// Wide enough for every case's markers.
constexpr Rect kScreen{{-1000, -1000}, {3000, 3000}};

constexpr MarkerShows kAll{};
constexpr MarkerShows kNoPlate{true, false, true};
constexpr MarkerShows kNothing{false, false, false};
constexpr MarkerShows kNoArrow{false, false, true};

// Of markers that would lie on each other the lower hides, whole or in part; nothing moves. A place's shield always
// shows, a plate gives way to the other places' shields and to the plates of those whose names come first, a ship and
// its taunt give way to the places, and an arrow to every marker that shows and to the arrows before it. A name shows
// only whole on the screen, with its shield, and a taunt only while its captain is whole on it.
TEST(MapMarkersLayout, TheLowerOfTwoMarkersThatMeetHides) {
    const struct {
        const char* what;
        List<MarkerBoxes> markers;
        List<MarkerShows> shows;
    } cases[] = {
        {"apart", {place("a", {0, 0}), place("b", {600, 0})}, {kAll, kAll}},
        {"a plate on another's shield", {place("a", {0, 300}), place("b", {0, 200})}, {kNoPlate, kAll}},
        {"plates that meet: the later name gives way, in any order",
         {place("b", {250, 0}), place("a", {0, 0})},
         {kNoPlate, kAll}},
        {"shields that meet both show", {place("a", {0, 0}), place("b", {50, 0})}, {kAll, kNoPlate}},
        {"a ship over a shield hides with its taunt",
         {place("a", {0, 0}), ship({50, 50}, Rect{{500, 500}, {100, 50}})},
         {kAll, kNothing}},
        {"a ship's taunt over a plate hides alone",
         {place("a", {0, 0}), ship({500, 0}, Rect{{0, -60}, {100, 50}})},
         {kAll, {true, true, false}}},
        {"ships may meet", {ship({0, 0}), ship({10, 10})}, {kAll, kAll}},
        {"an arrow on a plate hides", {place("a", {0, 0}), arrow("b", {150, -80})}, {kAll, kNoArrow}},
        {"an arrow on a plate that gave way shows",
         {place("a", {0, 300}), place("b", {0, 200}), arrow("c", {150, 240})},
         {kNoPlate, kAll, kAll}},
        {"an arrow on a shown ship hides", {ship({0, 0}), arrow("b", {30, 30})}, {kAll, kNoArrow}},
        {"an arrow on the arrow before it hides", {arrow("a", {0, 0}), arrow("b", {50, 0})}, {kAll, kNoArrow}},
        {"a name cut by the screen's edge hides, and its shield shows", {place("a", {1850, 0})}, {kNoPlate}},
        {"a name whose shield is off the screen hides", {place("a", {0, 1950})}, {kNoPlate}},
        {"a name hidden at the edge takes no room", {place("a", {1850, 0}), place("b", {1600, 0})}, {kNoPlate, kAll}},
        {"a taunt whose captain is cut by the screen's edge hides",
         {ship({1950, 0}, Rect{{1700, 0}, {100, 50}})},
         {{true, true, false}}},
    };
    for (const auto& [what, markers, shows] : cases) {
        EXPECT_EQ(Labels::whatShows(markers, kScreen), shows) << what;
    }
}

// Arrows are clamped to the area and stand a whole arrow apart along its edges; one inside the area stays. An edge
// with more arrows than room keeps them all in the area: the first stand on each other at its start.
TEST(MapMarkersLayout, ArrowsStandAtTheAreasEdgeApart) {
    const List<Vec2> placed{{500, 2000}, {520, 2000}, {-50, 300}, {-70, 310}, {400, 400}};
    EXPECT_THAT(Labels::arrowPlaces(placed, {100, 100}, {1000, 900}, 232),
                testing::ElementsAre(Vec2(500, 900), Vec2(732, 900), Vec2(100, 300), Vec2(100, 532), Vec2(400, 400)));
    const List<Vec2> crowded{{1100, 300}, {1100, 310}, {1100, 320}, {1100, 330}, {1100, 340}};
    EXPECT_THAT(
        Labels::arrowPlaces(crowded, {100, 100}, {1000, 900}, 232),
        testing::ElementsAre(Vec2(1000, 100), Vec2(1000, 204), Vec2(1000, 436), Vec2(1000, 668), Vec2(1000, 900)));
}

} // namespace
} // namespace tw
