/*
 * Builds ships from plans, with hull, stern, rigging and sails all laid out in drawn units and
 * scaled once at the end. Mast tops come from mastHeads, yards are derived from those, and the
 * spars, the sails and the blend shapes all read the same yards, which is what keeps them lined
 * up. One path keeps the square sails as a separate part that can furl, and the other folds them
 * into the cloth of a fixed piece.
 */
#include "models/world/Ships.h"

#include "models/Palette.h"
#include "models/world/Props.h"

namespace tw::models {
namespace {

// A ship is drawn ten units long, and then scaled to its plan's length.
constexpr float kDrawnLength = 10;
constexpr float kDeck = 1.1f;

// One cross-section of the hull: the section's shares are multiplied by halfBeam sideways and by
// sheer upwards.
struct Station {
    float z;
    float halfBeam;
    float sheer;
};

// The width and drop are those of the sail. The spar is drawn a tenth wider, 0.55 of the width to
// each side of the middle.
struct Yard {
    Vec3 middle;
    float width;
    float drop;
};

// Lays out one side only, with x never below zero, and leaves the other side to paired().
Shape hull(const ShipPlan& plan) {
    constexpr Station kStations[] = {{-4.6f, 1.15f, 1.7f}, {-3, 1.55f, 1.45f},   {0, 1.7f, 1.35f},
                                     {2.6f, 1.4f, 1.5f},   {4.2f, 0.65f, 1.85f}, {5.1f, 0.04f, 2.2f}};
    // From the keel up the side, over the rail and across the deck: (share of the beam, share of the sheer).
    constexpr Vec2 kSection[] = {{0.2f, -0.5f}, {0.85f, 0.1f}, {1, 0.5f},     {1, 0.76f},
                                 {0.96f, 1},    {0.86f, 1},    {0.86f, 0.8f}, {0, 0.82f}};
    // One paint for each strip between two neighbours of the eight section points: the stripe lies
    // between heights 0.5 and 0.76, brass caps the rail and pale wood is the deck. A new section
    // point needs a paint here and a higher strake count below.
    const Paint paints[] = {
        plan.planking.shaded(0.7f), plan.planking, plan.stripe, plan.planking, kBrass, plan.planking, kPaleWood};
    // Pulls the low points towards midships so that both ends lean outwards as they rise. At the
    // aftmost station, height share 0.1 gives -4.6 * 0.904 = -4.16, and share 0.5 gives -4.6 *
    // 0.968 = -4.45.
    const auto point = [&](int station, int strake) {
        const auto [z, halfBeam, sheer] = kStations[station];
        return Vec3(kSection[strake].x * halfBeam, kSection[strake].y * sheer,
                    z * math::lerp(0.84f, 1, kSection[strake].y + 0.3f));
    };
    Shape side;
    for (int strake = 0; strake < 7; ++strake) {
        for (int station = 0; station < 5; ++station) {
            side.addQuad(point(station, strake), point(station, strake + 1), point(station + 1, strake + 1),
                         point(station + 1, strake), paints[strake]);
        }
        // Closes the stern with a fan around one point on the centre line. The bow has no such
        // fan, as its last station is only 0.04 wide to the side.
        side.addTriangle({0, 0.5f, -4.55f}, point(0, strake + 1), point(0, strake), plan.planking);
    }
    // One gun more than there are masts, going aft from z = 1.5: three masts give 1.5, 0.35, -0.8
    // and -1.95.
    for (int gun = 0; gun < plan.masts + 1; ++gun) {
        const float z = 1.5f - 1.15f * gun;
        side += rod({1.3f, 0.88f, z}, {1.95f, 0.92f, z}, 0.16f, 0.12f, kInk);
    }
    return side.paired().mottled(0.04f);
}

Scenery sternCastle(const ShipPlan& plan) {
    const float height = 0.6f + 0.4f * plan.masts;
    Scenery castle = lantern(kFlame).placed({0, kDeck + height, -4.6f}, 0, 0.45f);
    castle.solid += box({0, kDeck + height / 2, -3.6f}, {2.4f, height, 2.2f}, plan.planking) +
                    box({0, kDeck + height, -3.6f}, {2.6f, 0.18f, 2.45f}, plan.stripe) +
                    box({0, kDeck + height + 0.08f, -3.6f}, {2.25f, 0.06f, 2.1f}, kPaleWood);
    // Each offset serves twice: across the stern for a window, and along the hull for a bar that
    // runs right through the castle. At 2.44 wide against the castle's 2.4, the bar shows 0.02 on
    // either side as a pair of windows.
    for (const float offset : {-0.7f, 0.0f, 0.7f}) {
        castle.glow += box({offset, kDeck + height - 0.42f, -4.7f}, {0.4f, 0.36f, 0.06f}, 0xFFD98A) +
                       box({0, kDeck + height - 0.42f, -3.6f + offset}, {2.44f, 0.32f, 0.36f}, 0xFFD98A);
    }
    return castle;
}

/// The tops of the masts, the tallest first.
List<Vec3> mastHeads(const ShipPlan& plan) {
    // The order matters to callers: the main mast, then the one forward, then the one aft. Cutting
    // the list to the plan's count, which should be 1 to 3, drops the aft mast first. A lone mast
    // stands further forward, at 0.4.
    List<Vec3> heads = {{0, 8.6f, plan.masts == 1 ? 0.4f : -0.6f}, {0, 7.4f, 2.3f}, {0, 7, -3.2f}};
    heads.resize(plan.masts);
    return heads;
}

List<Yard> yards(const ShipPlan& plan) {
    List<Yard> all;
    for (const Vec3 head : mastHeads(plan)) {
        const float size = head.y / 8.6f;
        all.push_back({{0, head.y - 1, head.z + 0.16f}, 3.3f * size, 1.8f * size});
        // The aft mast, at z = -3.2, gets no lower yard, so three masts carry five yards. The gap
        // of 2.15 exceeds the upper sail's drop of 1.8, so the sails stay apart and wayToYard can
        // tell which yard a point belongs to.
        if (head.z > -3) {
            all.push_back({{0, head.y - 1 - 2.15f * size, head.z + 0.16f}, 4.9f * size, 2.7f * size});
        }
    }
    return all;
}

Scenery withoutSails(const ShipPlan& plan) {
    Scenery ship = sternCastle(plan);
    ship.solid += hull(plan) + rod({0, 1.7f, 4}, {0, 2.9f, 6.8f}, 0.14f, 0.06f, kDarkWood, 4) +
                  box({0, kDeck + 0.1f, 1}, {1, 0.25f, 1}, kDarkWood);
    for (const Vec3 head : mastHeads(plan)) {
        ship += flag(plan.ensign, 1).placed(head, 0, 0.9f);
        ship.solid += rod({0, kDeck, head.z}, head, 0.17f, 0.08f, kDarkWood) +
                      rod({1.4f, 1.4f, head.z - 0.7f}, head - Vec3::up() * 2, 0.035f, 0.035f, kDarkWood, 3).paired();
    }
    for (const Yard& yard : yards(plan)) {
        ship.solid +=
            rod({-yard.width * 0.55f, 0, 0}, {yard.width * 0.55f, 0, 0}, 0.08f, 0.08f, kDarkWood, 4).moved(yard.middle);
    }
    // The jib runs to the forward mast, which is second in the list unless there is only one. It
    // joins the ship's cloth rather than the square sails, so furling leaves it alone.
    const Vec3 foremost = mastHeads(plan)[plan.masts > 1 ? 1 : 0];
    Shape jib;
    jib.addTriangle({0, 2.9f, 6.6f}, foremost + Vec3(0, -1.4f, 1), {0.4f, 2.5f, 3.9f}, plan.canvas);
    ship.cloth += jib;
    return ship;
}

Shape sails(const ShipPlan& plan) {
    Shape all;
    for (const Yard& yard : yards(plan)) {
        all += squareSail(yard.width, yard.drop, plan.canvas).moved(yard.middle);
    }
    return all;
}

/// From a point of a sail to the yard that it hangs from.
Vec3 wayToYard(const List<Yard>& yards, Vec3 point) {
    // A sail's points lie level with its yard or below it by at most the drop, and bulge forward
    // by about a third of the drop, so half is a roomy limit. The 0.01 absorbs rounding from
    // scaling and back. The sideways distance is not tested, because all yards are centred on x =
    // 0.
    const Yard yard = yards.find([&](const Yard& candidate) {
        const Vec3 way = candidate.middle - point;
        return way.y > -0.01f && way.y < candidate.drop + 0.01f && way.z < 0.01f && way.z > -candidate.drop * 0.5f;
    });
    return {0, yard.middle.y - point.y, yard.middle.z - point.z};
}

} // namespace

List<ShipPlan> shipPlans() {
    return {
        {"sloop", 7, 1, kWood, 0x2FA7A0, kLinen, kRed},
        {"brig", 8.5f, 2, kDarkWood, kRed, 0x3A3640, kInk},
        {"frigate", 9.5f, 3, 0x2F3A52, 0xE8C060, 0xFBF6EA, kRed},
        {"galleon", 10, 3, 0x7A3A26, kBrass, 0xF2D078, 0xF2BE2E},
        {"ghost", 9.5f, 3, 0x46505A, 0x4F9A88, 0xA5D8BE, kGhostLight},
    };
}

Shape squareSail(float width, float height, Paint canvas) {
    constexpr int kCloths = 5;
    constexpr int kRows = 3;
    // The belly is nil at the yard, fullest at the second row (sin 1.53 is about 1) and eases to
    // 0.75 at the foot. The side edges keep 0.45 of it, and the foot hangs lowest at the corners.
    const auto point = [&](int cloth, int row) {
        const float across = 2.0f * cloth / kCloths - 1;
        const float down = static_cast<float>(row) / kRows;
        const float belly = std::sin(down * 2.3f) * (1 - 0.55f * across * across);
        return Vec3(across * width / 2 * (0.92f + 0.1f * down), -down * height * (0.9f + 0.1f * across * across),
                    belly * height * 0.34f);
    };
    Shape sail;
    for (int cloth = 0; cloth < kCloths; ++cloth) {
        for (int row = 0; row < kRows; ++row) {
            sail.addQuad(point(cloth, row), point(cloth, row + 1), point(cloth + 1, row + 1), point(cloth + 1, row),
                         canvas.shaded(cloth % 2 ? 0.93f : 1));
        }
    }
    for (Face& face : sail.faces) {
        for (Corner& corner : face.corners) {
            // Runs from 0 at the yard to 1 at the lower corners. It has to be set before the sail
            // is moved to its yard, while heights are still measured from there.
            corner.looseness = -corner.position.y / height;
        }
    }
    return sail;
}

ModelFile shipModel(const ShipPlan& plan) {
    const float scale = plan.length / kDrawnLength;
    // Corners arrive in scaled units but the yards are in drawn ones, hence the division before
    // the search and the multiplication after it. Scale and yards are captured by value, so the
    // blend shapes do not depend on the plan staying alive.
    const auto toYard = [scale, yards = yards(plan)](const Corner& at) {
        return wayToYard(yards, at.position / scale) * scale;
    };
    ModelFile file = withoutSails(plan).placed({}, 0, scale).model();
    file.addPart("Sails", sails(plan).scaled(scale), kSailMaterial);
    // Refers to the part just added, so nothing may be added between. Furling covers 0.86 of the
    // way up to the yard, leaving a bundle, while fluttering only takes 0.3 of the belly out.
    file.nodes.back().blendShapes = {{"furl", [=](const Corner& at) { return toYard(at) * 0.86f; }},
                                     {"flutter", [=](const Corner& at) { return Vec3(0, 0, toYard(at).z * 0.3f); }}};
    return file;
}

Scenery shipScenery(const ShipPlan& plan) {
    return (withoutSails(plan) + Scenery{.cloth = sails(plan)}).placed({}, 0, plan.length / kDrawnLength);
}

} // namespace tw::models
