#pragma once

#include "models/world/Scenery.h"

namespace tw::models {

/// The height of an island's meadow, where map objects stand.
constexpr float kMeadowHeight = 1.2f;

struct IslandPlan {
    std::string name;
    /// To the waterline, give or take a fifth.
    float radius;
    /// The tallest peak; 0 for a flat island.
    float peak;
    int seed;
};

List<IslandPlan> islandPlans();

/// An island round the origin, the sea at height 0. Its meadow is clear to 0.45 of the radius, but for the peaks, which
/// rise towards +z, away from the camera.
Scenery island(const IslandPlan& plan, const Climate& climate);
Scenery mountain(const Climate& climate, float radius, float height, int seed);

/// One contour of a piece of land. `paint` holds from it to the next, further in.
struct Contour {
    float radius;
    float height;
    Paint paint;
};

/// Land through the contours, outermost first, bent into an irregular outline.
Shape land(const List<Contour>& contours, int sides, int seed);

} // namespace tw::models
