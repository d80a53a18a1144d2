/*
 * Composes the three battlegrounds from shared ground, horizon and grove pieces, then adds the
 * props that set each one apart. Positions are given as a bearing and a distance from the centre,
 * which at() turns into coordinates. The scenes are built with the floor at 0, and things that
 * stand in the water are placed at kSeaLevel; arenas() passes that level to the joined scene as
 * the last step. Seeds are fixed numbers, so changing one reshapes its scene.
 */
#include "models/world/Arenas.h"

#include "base/Random.h"
#include "models/Palette.h"
#include "models/world/Islands.h"
#include "models/world/Props.h"
#include "models/world/Ships.h"

namespace tw::models {
namespace {

constexpr float kSeaLevel = -1;

/// A spot on the floor, `bearing` degrees clockwise from +z.
Vec3 at(float bearing, float distance, float height = 0) {
    // A bearing of 90 gives +x and one of -90 gives -x, so negating a bearing mirrors the spot.
    return Quat::euler(0, bearing, 0) * Vec3(0, height, distance);
}

Scenery ground(const Climate& climate, int seed) {
    const Paint sand = climate.sand;
    // Flat out to 15.5, then falling below the sea. Height -1 is crossed between the two outer
    // contours, at a radius of about 18.8 before the outline is bent.
    Scenery floor{land({{21, -1.8f, sand.shaded(0.84f)},
                        {18, -0.7f, sand.shaded(0.94f)},
                        {15.5f, 0, sand},
                        {12, 0, sand},
                        {9, 0, sand},
                        {6, 0, sand.shaded(1.02f)},
                        {3, 0, sand},
                        {0, 0, sand}},
                       22, seed)};
    Random random(seed);
    for (int pebble = 0; pebble < 16; ++pebble) {
        // Steps of 137.5 degrees, the golden angle, spread the pebbles round the circle without
        // lining them up in spokes.
        const Vec3 spot = at(pebble * 137.5f, random.range(4, 12));
        floor += rock(pebble % 4 ? climate.cliff : Paint(kCoral), pebble)
                     .placed(spot, pebble * 50.0f, random.range(0.05f, 0.13f));
    }
    return floor;
}

Scenery horizon(const Climate& climate) {
    Scenery far;
    for (const auto& [bearing, size] :
         {std::pair(-24.0f, 1.0f), {-38, 0.6f}, {48, 0.8f}, {100, 0.7f}, {-105, 0.9f}, {168, 0.75f}}) {
        // The bearing doubles as the seed, so moving a mountain also changes its shape. Size 0.6
        // gives a radius of 10.2 and a height of 12.
        far += mountain(climate, 17 * size, 20 * size, static_cast<int>(bearing)).placed(at(bearing, 78, kSeaLevel));
    }
    return far;
}

Scenery grove(const Climate& climate, const List<float>& bearings) {
    Scenery trees;
    for (int i = 0; i < bearings.count(); ++i) {
        const float distance = 12.2f + hashNoise({}, i);
        // The offset of 50 gives the tree's size a noise value of its own, apart from the one
        // behind its distance.
        trees +=
            tree(climate, i).placed(at(bearings[i], distance), bearings[i] * 7, 1.15f + 0.2f * hashNoise({}, i + 50));
        trees +=
            (i % 2 ? bush(climate, i) : rock(climate.cliff, i)).placed(at(bearings[i] + 6, distance - 0.7f), i * 40.0f);
    }
    return trees;
}

Scenery cargo() {
    // The third crate stands at 0.9, the height of a crate, across the two below it.
    return crate() + crate().placed({1, 0, 0.2f}, 14) + crate().placed({0.5f, 0.9f, 0.1f}, 35, 0.8f) +
           barrel().placed({-1, 0, -0.2f}) + barrel().placed({-0.7f, 0, 0.7f});
}

Scenery beach() {
    // The dock's deck tops out at 0.87, so placing it at -0.85 brings it level with the sand.
    // Ships are picked by index, so the order of shipPlans() matters to these scenes.
    return ground(shallows(), 1) + horizon(shallows()) +
           grove(shallows(), {-112, -82, -64, -40, 34, 58, 76, 108, 150, -158}) + hut().placed(at(-51, 12.6f), -40) +
           cargo().placed(at(42, 9.8f), 30) + campfire().placed(at(-30, 9.6f)) + dock().placed(at(2, 17.5f, -0.85f)) +
           flag(kRed, 4.5f).placed(at(-9, 12), -70) +
           shipScenery(shipPlans()[0]).placed(at(17, 34, kSeaLevel), -70, 2.1f);
}

Scenery courtyard() {
    Scenery yard = ground(strait(), 2) + horizon(strait()) + grove(strait(), {-118, -98, 96, 116, 152, -150});
    for (int x = -6; x <= 6; ++x) {
        for (int z = -6; z <= 6; ++z) {
            // Odd rows shift by half a stone, also for negative z, where the remainder is -1 and
            // still counts as true. Stones of 1.52 at a spacing of 1.6 leave joints of 0.08.
            const Vec3 spot(x * 1.6f + (z % 2 ? 0.8f : 0), -0.04f, z * 1.6f);
            if (spot.length() < 10) {
                yard.solid += box(spot, {1.52f, 0.1f, 1.52f}, Paint(0xDDBF94).shaded(1 + 0.07f * hashNoise(spot, 2)));
            }
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Both sides come from one set of numbers. The flag stands at 6.8 because the tower's
        // platform, at 5.9, is scaled by 1.15. Cannons point towards -z when unturned, hence the
        // 180 that aims them outwards.
        yard +=
            tower().placed(at(side * 30, 13.4f), 0, 1.15f) + flag(0xF2BE2E, 3).placed(at(side * 30, 13.4f, 6.8f), -70) +
            wall(9).placed(at(side * 54, 12.4f), side * 54, 1.2f) + tower().placed(at(side * 78, 13.4f), 0, 0.9f) +
            cannon().placed(at(side * 11, 10.4f), 180 + side * 12, 1.2f) + lantern(kFlame).placed(at(side * 40, 10));
    }
    return yard + wall(22).placed(at(0, 12, -0.5f), 0, 0.55f) + cargo().placed(at(-56, 9.8f), -50) +
           house().placed(at(132, 13), 132) + shipScenery(shipPlans()[3]).placed(at(4, 42, kSeaLevel), 75, 2);
}

Scenery graveyard() {
    Scenery reef = ground(crown(), 3) + horizon(crown()) + grove(crown(), {-110, -72, 44, 70, 112, 160, -150}) +
                   wreck().placed(at(-34, 13.5f), 62, 1.35f) + wreck().placed(at(92, 16, -0.6f), -10) +
                   well().placed(at(10, 36, kSeaLevel), 0, 2) +
                   shipScenery(shipPlans()[4]).placed(at(-62, 38, kSeaLevel), 20, 2) + barrel().placed(at(30, 9.5f));
    for (const float bearing : {-58.0f, -6.0f, 26.0f, 84.0f, -128.0f, 135.0f}) {
        reef += lantern(kGhostLight).placed(at(bearing, 10));
        // The rocks use a stretched and shifted bearing, so that the one made with the lantern at
        // 26 stands at 49.8.
        reef += mountain(crown(), 1.3f, 3.6f + hashNoise({}, static_cast<int>(bearing)), static_cast<int>(bearing))
                    .placed(at(bearing * 1.3f + 16, 17, kSeaLevel));
    }
    return reef;
}

} // namespace

StringMap<Scenery> arenas() {
    return {{"beach", beach().above(kSeaLevel)},
            {"fort", courtyard().above(kSeaLevel)},
            {"graveyard", graveyard().above(kSeaLevel)}};
}

} // namespace tw::models
