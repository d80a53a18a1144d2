/*
 * Builds the map's islands, and the land and mountain shapes that other scenery reuses. land()
 * joins rings of points into a faceted surface, with onOutline() bending each ring; mountain() and
 * island() supply the contours. island() then adds plants and, where the plan asks for them,
 * peaks. These use onOutline() with the plan's seed as the ground does, so they follow the bends
 * of its coast.
 */
#include "models/world/Islands.h"

#include "base/Random.h"
#include "models/world/Props.h"

namespace tw::models {
namespace {

/// Plants on the map are smaller than beside the crew.
constexpr float kMapScale = 0.55f;

/// The point of the coast-shaped outline at `angle` from +z.
Vec3 onOutline(float angle, float radius, float height, int seed) {
    // The angle is multiplied by whole numbers, so the outline closes after a full turn. The waves
    // add up to 0.22 at most: a radius of 10 stays between 7.8 and 12.2.
    const float wobble = 0.11f * std::sin(2 * angle + seed * 1.7f) + 0.07f * std::sin(3 * angle + seed * 2.9f) +
                         0.04f * std::sin(5 * angle + seed);
    return {std::sin(angle) * radius * (1 + wobble), height, std::cos(angle) * radius * (1 + wobble)};
}

Scenery peaks(const IslandPlan& plan, const Climate& climate) {
    Scenery range;
    // Even seeds mirror the range from left to right.
    const float side = plan.seed % 2 ? 1 : -1;
    for (const auto& [angle, size] : {std::pair(0.1f, 1.0f), {0.75f, 0.66f}, {-0.6f, 0.48f}}) {
        // Size also sets the seed offset, 10, 6 or 4, so the three peaks differ in shape. On an
        // island of radius 10 the main peak has a radius of 3.6.
        range += mountain(climate, plan.radius * (0.16f + 0.2f * size), plan.peak * size,
                          plan.seed + static_cast<int>(size * 10))
                     .placed(onOutline(angle * side, plan.radius * 0.6f, 0, plan.seed));
    }
    return range;
}

Scenery growth(const IslandPlan& plan, const Climate& climate) {
    // One random stream feeds the whole loop, so an added or removed draw changes the plants that
    // come after it.
    Random random(plan.seed);
    Scenery plants;
    const int count = static_cast<int>(plan.radius * 1.5f);
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * math::kPi * (i + random.nextFloat() * 0.7f) / count;
        const Vec3 spot = onOutline(angle, plan.radius * random.range(0.56f, 0.68f), kMeadowHeight, plan.seed);
        const float yaw = random.range(0, 360);
        const float size = kMapScale * random.range(0.8f, 1.2f);
        // Nothing tall stands between the camera and the meadow.
        const bool inFront = std::cos(angle) < -0.6f;
        plants += (inFront || i % 3 == 0 ? bush(climate, i) : tree(climate, i)).placed(spot, yaw, size);
        // One step in three also puts a rock near the waterline, with the plant's yaw and half as
        // much again of its size.
        if (i % 3 == 1) {
            plants +=
                rock(climate.cliff, i)
                    .placed(onOutline(angle, plan.radius * random.range(0.92f, 1.16f), 0, plan.seed), yaw, size * 1.5f);
        }
    }
    return plants;
}

} // namespace

List<IslandPlan> islandPlans() {
    return {{"islet", 3.5f, 0, 1},  {"small_a", 7, 0, 2},      {"small_b", 7, 4.5f, 3},
            {"medium_a", 10, 6, 4}, {"medium_b", 10, 7.5f, 7}, {"large", 15, 11, 6}};
}

Shape land(const List<Contour>& contours, int sides, int seed) {
    const auto point = [&](int contour, int side) {
        // The remainder brings the last side back to exactly the angle of the first, which closes
        // the seam.
        const float angle = 2 * math::kPi * (side % sides + 0.5f * (contour % 2)) / sides;
        const Vec3 at = onOutline(angle, contours[contour].radius, contours[contour].height, seed);
        // The shift depends only on the point and the seed, so triangles that share a corner move
        // it alike and no cracks open. Heights stay as given.
        return at + at * Vec3(1, 0, 1) * (0.025f * hashNoise(at, seed));
    };
    Shape shape;
    for (int contour = 0; contour + 1 < contours.count(); ++contour) {
        // Every other contour is turned by half a side, which gives evenly sized facets.
        const int shift = contour % 2;
        for (int side = 0; side < sides; ++side) {
            const Paint paint = contours[contour].paint;
            // The third corner lies midway between the first two. From an even contour it has the
            // same side number; from an odd one, itself half a side ahead, it has the next.
            shape.addTriangle(point(contour, side), point(contour, side + 1), point(contour + 1, side + shift), paint);
            shape.addTriangle(point(contour, side + 1), point(contour + 1, side + shift + 1),
                              point(contour + 1, side + shift), paint);
        }
    }
    return shape.mottled(0.035f);
}

Scenery mountain(const Climate& climate, float radius, float height, int seed) {
    const Paint top = climate.trees == Climate::Trees::Dead ? climate.cliff.shaded(1.2f) : climate.grass.shaded(0.92f);
    // The broad summit makes a tableland where cypresses grow and leaves a narrower top elsewhere.
    const float summit = climate.trees == Climate::Trees::Cypresses ? 0.4f : 0.16f;
    return {land({{radius * 1.1f, -0.5f, climate.cliff.shaded(0.85f)},
                  {radius * 0.85f, height * 0.35f, climate.cliff},
                  {radius * 0.58f, height * 0.7f, climate.cliff.shaded(1.1f)},
                  {radius * (summit + 0.14f), height * 0.9f, top},
                  {radius * summit, height, top},
                  {0, height * 1.03f, top}},
                 7, seed)
                .roughened(radius * 0.08f, seed)};
}

Scenery island(const IslandPlan& plan, const Climate& climate) {
    const float radius = plan.radius;
    // The slope from -0.9 to 0.14 crosses the sea's height at almost exactly 1.0 of the radius,
    // which makes the plan's radius the waterline. Larger islands get more sides: 15 for a radius
    // of 3.5, 27 for 15.
    const Shape ground = land({{radius * 1.14f, -0.9f, climate.sand.shaded(0.86f)},
                               {radius * 0.98f, 0.14f, climate.sand},
                               {radius * 0.8f, 0.5f, climate.cliff},
                               {radius * 0.76f, kMeadowHeight - 0.15f, climate.grass.shaded(0.88f)},
                               {radius * 0.68f, kMeadowHeight, climate.grass},
                               {radius * 0.36f, kMeadowHeight, climate.grass.shaded(1.06f)},
                               {0, kMeadowHeight, climate.grass}},
                              12 + static_cast<int>(radius), plan.seed);
    const Scenery flat = Scenery{ground} + growth(plan, climate);
    // Every map floats its islands on a sea at their foot.
    return (plan.peak > 0 ? flat + peaks(plan, climate) : flat).above(0);
}

} // namespace tw::models
