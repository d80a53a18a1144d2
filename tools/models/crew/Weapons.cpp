/*
 * Builds the weapon meshes by joining simple solids, with the hand at the origin and the length
 * along +z. Helpers make the parts, and the table in weapons() adds them up with the measures of
 * each weapon. Those measures depend on each other: a hilt's guard is centred at 0.11 and the
 * blade behind it starts at 0.12, inside the guard, so that no gap shows between them. The table
 * is built on the first call and shared by later ones.
 */
#include "models/crew/Weapons.h"

#include "models/Palette.h"

namespace tw::models {
namespace {

Shape shaft(float from, float to, float radius, Paint paint) {
    return rod({0, 0, from}, {0, 0, to}, radius, radius, paint, 6);
}

Shape hilt(float gripLength, float guardSpan) {
    return shaft(-gripLength, 0.1f, 0.024f, kLeather) + ball({0, 0, -gripLength}, Vec3::one() * 0.04f, kBrass, 5) +
           box({0, 0, 0.11f}, {0.05f, guardSpan, 0.035f}, kBrass);
}

/// A diamond-sectioned blade whose tip is swept up by `curve`.
Shape blade(float from, float length, float width, float curve, float flare = 1) {
    List<List<Vec3>> sections;
    for (const float t : {0.0f, 0.4f, 0.8f, 1.0f}) {
        // The width follows `flare` up to the last section, which shrinks to a point. The cutlass,
        // 0.085 wide with a flare of 1.7, has a half-width of 0.0425 at the guard and 0.066 at
        // 0.8.
        const float half = t < 1 ? width / 2 * math::lerp(1, flare, t) : 0;
        // Squaring t keeps the blade nearly straight near the hand: a curve of 0.14 lifts it by
        // 0.022 at 0.4 and by 0.09 at 0.8.
        const Vec3 middle(0, curve * t * t, from + length * t);
        const Vec3 flat(t < 1 ? 0.015f : 0, 0, 0);
        // The corners come in the same order in each section, so that the loft joins matching
        // ones.
        sections.push_back({middle + Vec3::up() * half, middle + flat, middle - Vec3::up() * half, middle - flat});
    }
    return loft(sections, {kSteel});
}

// The ends at 0.11 and -0.11 meet the guard and the pommel of a hilt whose grip is 0.11 long;
// another grip length needs other points.
Shape knuckleBow() {
    return tube({{0, -0.06f, 0.11f}, {0, -0.12f, 0.02f}, {0, -0.09f, -0.09f}, {0, 0, -0.11f}}, 0.02f, 0.014f, kBrass,
                4);
}

Shape axeHead(float at, float size) {
    const Shape cheek = plate({{-0.2f, 0.15f}, {0.2f, 0.15f}, {0.45f, -0.7f}, {-0.5f, -0.7f}}, 0.16f, kIron);
    const Shape edge =
        plate({{0.45f, -0.7f}, {0.55f, -0.86f}, {0, -1}, {-0.65f, -0.86f}, {-0.5f, -0.7f}}, 0.07f, kSteel);
    // Scaling comes before moving, or `at` would be scaled too. The outline reaches down to -1, so
    // `size` is the distance from the haft's axis to the edge.
    return (cheek + edge).scaled(size).moved({0, 0, at});
}

Shape firearm(float length) {
    return rod({0, 0.08f, 0}, {0, 0.08f, length}, 0.028f, 0.024f, kIron, 6) +
           rod({0, 0.08f, length - 0.05f}, {0, 0.08f, length + 0.02f}, 0.03f, 0.044f, kBrass, 6) +
           box({0, 0.045f, length * 0.36f}, {0.056f, 0.055f, length * 0.8f}, kWood) +
           box({0, 0.125f, 0.01f}, {0.025f, 0.06f, 0.04f}, kBrass);
}

Shape coralStaff() {
    const Shape branch =
        tube({{0, 0, 0}, {0.11f, 0.1f, 0}, {0.12f, 0.24f, 0}, {0.06f, 0.36f, 0}}, 0.035f, 0.012f, kCoral);
    const Shape crown = branch.around(3) + ball({0, 0.2f, 0}, Vec3::one() * 0.08f, kTurquoise);
    // The crown is built upright because around() turns copies about the y axis; the quarter turn
    // then lays it along the shaft.
    return shaft(-0.55f, 0.95f, 0.024f, kPaleWood) + crown.turned(90, 0, 0).moved({0, 0, 0.92f});
}

Shape bow() {
    const Shape limb =
        tube({{0, 0, 0}, {0, 0.25f, -0.02f}, {0, 0.48f, -0.14f}, {0, 0.6f, -0.2f}}, 0.032f, 0.014f, kDarkWood) +
        rod({0, 0, -0.2f}, {0, 0.59f, -0.2f}, 0.006f, 0.006f, kLinen, 3);
    // Half a turn about z leaves z unchanged, so the lower limb bends the same way and the two
    // halves of the string meet at the hand's height.
    return limb + limb.turned(0, 0, 180);
}

Shape shield() {
    const Shape disc = lathe({{0, 0.33f, 0.33f, kIron},
                              {0.04f, 0.33f, 0.33f, kIron},
                              {0.045f, 0.28f, 0.28f, kWood},
                              {0.07f, 0.09f, 0.09f, kBrass},
                              {0.13f, 0.04f, 0.04f, kBrass}});
    return disc.mottled(0.06f).turned(90, 0, 0).moved({0, 0, 0.06f});
}

} // namespace

const StringMap<Shape>& weapons() {
    static const StringMap<Shape> all = {
        {"cutlass", hilt(0.11f, 0.14f) + knuckleBow() + blade(0.12f, 0.66f, 0.085f, 0.1f, 1.7f)},
        {"sabre", hilt(0.11f, 0.14f) + knuckleBow() + blade(0.12f, 0.76f, 0.07f, 0.14f)},
        {"rapier",
         hilt(0.11f, 0.26f) + ball({0, 0, 0.13f}, {0.09f, 0.09f, 0.05f}, kBrass) + blade(0.12f, 0.9f, 0.035f, 0)},
        {"sword", hilt(0.11f, 0.24f) + blade(0.12f, 0.7f, 0.1f, 0)},
        {"dagger", hilt(0.1f, 0.13f) + blade(0.12f, 0.34f, 0.075f, 0.04f)},
        {"greatsword", hilt(0.26f, 0.4f) + blade(0.12f, 1.15f, 0.15f, 0)},
        {"hatchet", shaft(-0.14f, 0.54f, 0.025f, kWood) + axeHead(0.44f, 0.22f)},
        {"boarding_axe", shaft(-0.16f, 0.76f, 0.025f, kWood) + axeHead(0.66f, 0.26f) +
                             rod({0, 0, 0.66f}, {0, 0.22f, 0.62f}, 0.035f, 0, kSteel, 4)},
        {"great_axe",
         shaft(-0.34f, 1.1f, 0.03f, kDarkWood) + axeHead(0.9f, 0.36f) + axeHead(0.9f, 0.36f).turned(0, 0, 180)},
        {"hammer", shaft(-0.3f, 0.95f, 0.03f, kWood) + box({0, 0, 0.82f}, {0.2f, 0.38f, 0.2f}, kIron) +
                       box({0, 0, 0.82f}, {0.22f, 0.1f, 0.22f}, kBrass)},
        {"spear",
         shaft(-0.55f, 1.1f, 0.022f, kWood) + shaft(1, 1.1f, 0.04f, kRed) + blade(1.1f, 0.34f, 0.06f, 0, 2.2f)},
        {"coral_staff", coralStaff()},
        {"pistol", firearm(0.38f) + rod({0, 0.06f, 0.01f}, {0, -0.09f, -0.05f}, 0.03f, 0.04f, kWood)},
        {"musket", firearm(0.98f) + plate({{0, 0.08f}, {0, 0}, {-0.3f, -0.1f}, {-0.3f, 0.06f}}, 0.06f, kWood)},
        {"blowpipe",
         (shaft(-0.05f, 0.85f, 0.024f, 0xB9C25A) + shaft(0.7f, 0.78f, 0.036f, kCoral)).moved({0, 0.06f, 0})},
        {"bow", bow()},
        {"shield", shield()},
    };
    return all;
}

} // namespace tw::models
