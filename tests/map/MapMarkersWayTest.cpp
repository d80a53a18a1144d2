#include "game/map/labels/WayClear.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace tw {
namespace {

/// Whether the two overlap at all, however little.
bool overlap(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.width > 0 && both.height > 0;
}

// A marker's search for a way that turns leaves out the controls out of its reach: none that a slide shorter than the
// reach takes the marker onto may be missing, or the way found would lie on it.
TEST(MapMarkersWay, NoControlThatASlideWithinReachMeetsIsLeftOut) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-300, 300);
    std::uniform_real_distribution<float> size(10, 160);
    constexpr float kReach = 90;
    constexpr int kDirections = 64;
    for (int round = 0; round < 200; ++round) {
        const Rect outline{place(random), place(random), size(random), size(random)};
        List<Rect> controls;
        for (int i = 0; i < 12; ++i) {
            controls.push_back({place(random), place(random), size(random), size(random)});
        }
        const List<Rect> near = Labels::withinReach(controls, outline, kReach);
        for (const Rect& control : controls) {
            bool met = false;
            for (int step = 0; step < kDirections && !met; ++step) {
                const float angle = 2 * 3.14159265f * float(step) / kDirections;
                for (const float length : {0.0f, kReach * 0.5f, kReach * 0.999f}) {
                    const Vec2 slide(std::cos(angle) * length, std::sin(angle) * length);
                    met = met || overlap({outline.min() + slide, outline.size()}, control);
                }
            }
            if (met) {
                EXPECT_TRUE(near.contains(control)) << "round " << round;
            }
        }
    }
}

TEST(MapMarkersWay, ControlsFurtherThanTheReachAlongEitherAxisAreLeftOutAndTheRestKeepTheirOrder) {
    const Rect outline{100, 100, 50, 40};
    const Rect right{150 + 89, 100, 30, 30};
    const Rect beyondRight{150 + 92, 100, 30, 30};
    const Rect below{100, 100 - 30 - 85, 30, 30};
    const Rect farCorner{150 + 95, 140 + 95, 30, 30};
    const Rect under{120, 120, 10, 10};
    EXPECT_THAT(Labels::withinReach({under, beyondRight, right, farCorner, below}, outline, 90),
                testing::ElementsAre(under, right, below));
}

// A place's marker stands no further from its island than its own size, and never nearer another island than its own,
// unless it stays by its own: there two islands of a far view lie under it together.
TEST(MapMarkersWay, AMarkerStandsNoFurtherFromItsIslandThanItsSizeAndNeverNearerAnother) {
    // A marker 100 by 150 whose island lies just under its middle, and a neighbour's island 160 pixels to its right.
    const List<Rect> home{{0, 0, 100, 60}, {20, 60, 60, 90}};
    const Vec2 island{50, -4};
    const Vec2 neighbour{210, 20};
    const Labels::Reach reach(home, island, {neighbour});
    struct Case {
        Vec2 slide;
        bool allowed;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0}, true, "where it stands"},
        {{0, 146}, true, "up until its height above the island"},
        {{0, 147}, false, "further up"},
        {{-150, 0}, true, "left until its width beside the island"},
        {{-151, 0}, false, "further left"},
        {{60, 0}, true, "right, still nearer its own island"},
        {{100, 0}, false, "right its width, by the neighbour's island"},
        {{100, -150}, false, "down and right, by the neighbour's island"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(reach.allows(test.slide), test.allowed) << test.why;
    }
    // Islands that lie close together both stand by it where it stands, and it may step aside a little.
    const Labels::Reach crowded(home, island, {{60, -2}});
    EXPECT_TRUE(crowded.allows({0, 0}));
    EXPECT_TRUE(crowded.allows({0, 3}));
    EXPECT_FALSE(crowded.allows({0, 40}));
}

// A way clear of a control takes the marker the short way past it, unless that would take it by another island.
TEST(MapMarkersWay, AWayClearLeavesNoMarkerByAnotherIsland) {
    const List<Rect> marker{{100, 400, 100, 100}};
    // A button over its left half: right is the short way.
    const List<Rect> controls{{60, 420, 90, 60}};
    const Vec2 island{110, 396};
    const std::optional<Vec2> shortWay = Labels::wayClearWithin(marker, controls, Labels::Reach(marker, island, {}));
    ASSERT_TRUE(shortWay);
    EXPECT_GT(shortWay->x, 0);
    // With a neighbour's island just to the right, it takes another way.
    const Labels::Reach reach(marker, island, {{260, 440}});
    const std::optional<Vec2> way = Labels::wayClearWithin(marker, controls, reach);
    ASSERT_TRUE(way);
    EXPECT_NE(*way, *shortWay);
    EXPECT_TRUE(reach.allows(*way));
    EXPECT_FALSE(reach.allows(*shortWay));
}

} // namespace
} // namespace tw
