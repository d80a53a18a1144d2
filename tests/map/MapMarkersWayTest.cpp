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

} // namespace
} // namespace tw
