/*
 * Models the plants, buildings and small objects of the world from simple solids. Builders work
 * round the origin with the ground at height 0, and buildings turn their doors to -z, the camera's
 * side. In the Scenery they return, the solid shape comes first, loosened leaves second, loosened
 * cloth third and lights fourth; empty braces skip a slot. Larger scenes such as the fort or the
 * camp place the small props and add shapes to `solid`. props() finally turns a selection into
 * models under the names by which they are saved.
 */
#include "models/world/Props.h"

#include "models/Palette.h"

namespace tw::models {
namespace {

constexpr std::uint32_t kRoofTiles = 0xC8593A;
constexpr std::uint32_t kRottenWood = 0x574C48;

Shape frond(Paint paint) {
    // Three points across the leaf with the middle one raised, which folds it along its spine. A
    // width of 0 draws the rib together to a point, as at both ends of the frond.
    const auto rib = [](float z, float y, float width) {
        return List<Vec3>{{-width, y - width * 0.45f, z}, {0, y, z}, {width, y - width * 0.45f, z}};
    };
    return loft({rib(0, 0, 0), rib(0.9f, 0.55f, 0.42f), rib(1.8f, 0.3f, 0.36f), rib(2.5f, -0.55f, 0)}, {paint});
}

Scenery palm(Paint leaves, int seed) {
    // The seed changes how far the trunk leans. `top` ends the trunk and also carries the crown,
    // so the two stay joined at any lean.
    const float lean = 0.9f + 0.4f * hashNoise({}, seed);
    const Vec3 top(lean, 4.2f, 0);
    const Shape trunk =
        tube({{0, -0.3f, 0}, {lean * 0.5f, 1.6f, 0}, {lean * 0.85f, 3, 0}, top}, 0.27f, 0.15f, kWood, 4);
    // The upper layer is smaller, and its pitch of -28 raises the tips. The yaw of 36 is half of
    // the 72 degrees between the five lower fronds.
    const Shape fronds =
        frond(leaves).around(5) + frond(leaves.shaded(1.18f)).scaled(0.7f).turned(-28, 36, 0).around(3);
    // The fronds are loosened after they are moved, because `top` is a point of the finished tree.
    return {trunk.mottled(0.08f), fronds.mottled(0.07f).moved(top).loosened(top, 2.5f)};
}

Scenery cypress(Paint leaves, int seed) {
    // The crown begins at 0.6, below the trunk's end at 0.8, which hides the joint. The last ring
    // has radius 0 and closes the tip.
    const Shape crown = lathe({{0.6f, 0.45f, 0.45f, leaves},
                               {1.7f, 0.95f, 0.95f, leaves},
                               {3.2f, 0.65f, 0.65f, leaves.shaded(1.12f)},
                               {4.8f, 0, 0, leaves}},
                              6);
    return {rod({0, -0.3f, 0}, {0, 0.8f, 0}, 0.2f, 0.16f, kDarkWood, 4),
            crown.roughened(0.12f, seed).mottled(0.08f).loosened({}, 9)};
}

Scenery deadTree(Paint moss, int seed) {
    // The first branch starts at a bend of the trunk, the point (0.3, 1.4, 0), so that it grows
    // out of the wood.
    const Shape wood =
        tube({{0, -0.3f, 0}, {0.3f, 1.4f, 0}, {-0.1f, 2.7f, 0.2f}, {0.4f, 4, 0}}, 0.36f, 0.04f, kRottenWood, 4) +
        tube({{0.3f, 1.4f, 0}, {1.3f, 2.2f, 0.3f}, {1.5f, 3.1f, 0}}, 0.17f, 0.03f, kRottenWood, 4) +
        tube({{0, 2.2f, 0.1f}, {-1.1f, 2.7f, -0.3f}, {-1.6f, 3.4f, 0}}, 0.14f, 0.03f, kRottenWood, 4);
    // The strands hang from the branches as cones that narrow downwards; points moved on the
    // branches have to be moved here too.
    const Shape kelp = rod({1.25f, 2.2f, 0.3f}, {1.3f, 1, 0.3f}, 0.2f, 0, moss, 3) +
                       rod({-1.1f, 2.7f, -0.3f}, {-1.1f, 1.4f, -0.3f}, 0.22f, 0, moss, 3);
    // The seed only turns the tree; the shape is the same for each one.
    return Scenery{wood, kelp.loosened({0, 2.6f, 0}, 2.5f)}.placed({}, 90 * hashNoise({}, seed));
}

// The triangle stands in the plane of z and y and is drawn out along x, so the ridge runs along x.
// `centre` is the middle of the roof's underside.
Shape gableRoof(Vec3 centre, float width, float depth, float height, Paint paint) {
    return plate({{-depth / 2, 0}, {depth / 2, 0}, {0, height}}, width, paint).moved(centre);
}

Shape plankedFloor(Vec2 size, int planks, Paint paint) {
    Shape floor;
    for (int i = 0; i < planks; ++i) {
        // Centres the row of planks on the origin. A depth of 7 with nine planks puts the first at
        // -3.11 and the last at 3.11.
        const float z = size.y * ((i + 0.5f) / planks - 0.5f);
        // A plank fills 0.92 of its share of the depth, and the rest is the gap. Its shade comes
        // from its position, so it is the same on each run.
        floor +=
            box({0, 0, z}, {size.x, 0.14f, size.y / planks * 0.92f}, paint.shaded(1 + 0.09f * hashNoise({0, 0, z}, 1)));
    }
    return floor;
}

Scenery camp() {
    return tent(kLinen).placed({-1.8f, 0, 1.4f}, -25) + tent(0xC9754A).placed({2, 0, 1.8f}, 30, 0.8f) +
           campfire().placed({0.3f, 0, -1.4f}) + barrel().placed({-2.6f, 0, -1.2f}) +
           crate().placed({2.6f, 0, -0.8f}, 20) + flag(kInk, 5).placed({0.2f, 0, 2.6f}, -70);
}

/// A dais of wood and brass with a compass rose, for a hero on show. Its top is at 0.3.
Scenery stand() {
    const auto ring = [](float y, float radius, Paint paint) { return Ring{y, radius, radius, paint}; };
    // The last two rings rise by a thousandth each, which keeps the coloured inlay just above the
    // brass.
    const Shape dais = lathe({ring(0, 0.98f, kDarkWood), ring(0.1f, 0.96f, kBrass), ring(0.13f, 0.86f, kWood),
                              ring(0.25f, 0.84f, kBrass), ring(0.26f, 0.88f, kBrass), ring(0.3f, 0.87f, kBrass),
                              ring(0.301f, 0.79f, 0x1F5566), ring(0.302f, 0.2f, 0x1F5566)},
                             24);
    const Shape point = rod({0, 0, 0}, {0, 0, 0.76f}, 0.14f, 0, kLinen, 4).scaled({1, 0.04f, 1});
    // Four long points and four short ones, turned by 45 degrees to stand between them.
    const Shape rose = point.around(4) + point.scaled(0.65f).turned(0, 45, 0).around(4);
    return {dais + rose.moved({0, 0.304f, 0}) + ball({0, 0.19f, 0.85f}, {0.03f, 0.03f, 0.03f}, kBrass).around(16)};
}

Scenery fort() {
    // The side walls are turned by 90 degrees and, at 5 long, reach just past the front and back
    // walls, which stand 4.8 apart. The flag's foot at 6 is just above the platform of the large
    // tower, at 5.9.
    Scenery fort = wall(6).placed({0, 0, -2.4f}) + wall(6).placed({0, 0, 2.4f}) + wall(5).placed({3, 0, 0}, 90) +
                   wall(5).placed({-3, 0, 0}, 90) + tower().placed({-3, 0, -2.4f}, 0, 0.7f) +
                   tower().placed({3, 0, -2.4f}, 0, 0.7f) + tower().placed({0, 0, 1.4f}) +
                   flag(kRed, 3).placed({0, 6, 1.4f}, -70);
    // The gate reaches to z = -2.95, so it stands out 0.1 from the plaster of the front wall.
    fort.solid += box({0, 0.9f, -2.8f}, {1.5f, 1.9f, 0.3f}, kDarkWood);
    return fort;
}

Scenery village() {
    return hut().placed({-1.9f, 0, 1}, -20) + hut().placed({2.2f, 0, 0.6f}, 25, 0.8f) +
           barrel().placed({0.2f, 0, -1.8f}) + campfire().placed({-1.4f, 0, -2.4f});
}

Scenery mine() {
    Scenery mine = rock(kStone, 4).placed({0, 0, 1.4f}, 0, 3.4f) + crate().placed({2.4f, 0, -1.8f}, 15) +
                   lantern(kFlame).placed({-1.5f, 0, -2});
    // A dark block set into the hill passes for the opening, and the posts and the beam frame it.
    // paired() adds the mirror image at -x. The lump of brass goes in through its `solid`, since
    // shapes are being added here.
    mine.solid += box({0, 1, -1.2f}, {1.7f, 2, 1.4f}, kInk) +
                  box({1, 1, -1.85f}, {0.35f, 2.2f, 0.35f}, kWood).paired() +
                  box({0, 2.2f, -1.6f}, {2.8f, 0.4f, 1}, kWood) + rock(kBrass, 2).solid.placed({1.1f, 0, -3}, 0, 0.6f);
    return mine;
}

Scenery tradingPost() {
    Scenery post = house().placed({-0.6f, 0, 0.8f}) + barrel().placed({2.4f, 0, -1.4f}) +
                   crate().placed({2.6f, 0, 0}, 10) + crate().placed({-2.6f, 0, -2.2f}, 35, 0.8f);
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Each stripe is tilted before it is moved, or it would swing round the origin. The tilt
        // lowers the edge towards -z, and the back edge ends close to the wall of the house, at z
        // = -0.7.
        post.solid += box({}, {0.55f, 0.08f, 1.6f}, stripe % 2 ? kLinen : kRed)
                          .turned(-18, 0, 0)
                          .moved({-2 + 0.55f * stripe, 2.1f, -1.5f});
    }
    return post;
}

Scenery watchtower() {
    Scenery watch = flag(kRed, 2).placed({0, 6.4f, 0}, -70);
    // The legs lean in from 1.2 to 0.85, and each brace crosses one face from a low corner to a
    // high one. around(4) repeats both on the other sides.
    watch.solid += rod({1.2f, -0.3f, 1.2f}, {0.85f, 5.6f, 0.85f}, 0.17f, 0.13f, kDarkWood, 4).around(4) +
                   rod({1.1f, 0.6f, 1.1f}, {-0.95f, 3.4f, 0.95f}, 0.1f, 0.1f, kWood, 4).around(4) +
                   box({0, 4, 0}, {2.5f, 0.9f, 2.5f}, kWood) + rod({0, 5.5f, 0}, {0, 6.7f, 0}, 2.2f, 0, kThatch, 4);
    return watch;
}

Scenery buoy() {
    return {lathe({{-0.4f, 0.5f, 0.5f, kRed},
                   {0.3f, 0.8f, 0.8f, kRed},
                   {0.6f, 0.5f, 0.5f, kLinen},
                   {1.2f, 0.3f, 0.3f, kRed},
                   {1.8f, 0.15f, 0.15f, kRed}}),
            {},
            {},
            ball({0, 2, 0}, Vec3::one() * 0.24f, kFlame)};
}

Scenery cloud() {
    const Paint white = 0xFFFFFF;
    return {(ball({}, {4, 1.8f, 2.8f}, white, 8) + ball({3.6f, -0.3f, 0.5f}, {2.8f, 1.3f, 2}, white) +
             ball({-3.4f, -0.4f, -0.4f}, {2.6f, 1.1f, 2}, white))
                .roughened(0.25f, 2)};
}

/// The looks of the chests that a player opens: the shop draws each in the same colours.
struct ChestLook {
    // Colours the body of the box and of the lid.
    Paint wood;
    // Colours the straps and the lock plate on the lid.
    Paint bands;
    // Colours the mound that shows at the rim when the lid is open.
    Paint hoard;
};

constexpr std::uint32_t kDriftwood = 0x8E887F;
constexpr std::uint32_t kWeatheredIron = 0x7C858B;
constexpr std::uint32_t kGoldHoard = 0xFFD84A;

/// "Lid" is hinged at its own origin: pitch it to open the chest.
ModelFile chest(const ChestLook& look) {
    // The straps are 0.96 deep on a box of 0.9, so they stand out 0.03 at front and back.
    const Shape bands = box({0.45f, 0.35f, 0}, {0.14f, 0.72f, 0.96f}, look.bands).paired();
    // The lid's profile as z and y. It runs from the hinge at 0 to the front at -0.9, the depth of
    // the box, so the origin lies on the rear edge.
    const List<Vec2> arch = {{-0.9f, 0}, {0, 0}, {-0.08f, 0.26f}, {-0.3f, 0.42f}, {-0.6f, 0.42f}, {-0.82f, 0.26f}};
    ModelFile file;
    file.addPart("Box", box({0, 0.35f, 0}, {1.4f, 0.7f, 0.9f}, look.wood) + bands +
                            ball({0, 0.68f, 0}, {0.62f, 0.2f, 0.38f}, look.hoard, 8).mottled(0.12f));
    file.addPart("Lid", plate(arch, 1.4f, look.wood).mottled(0.06f) +
                            box({0, -0.02f, -0.92f}, {0.22f, 0.28f, 0.08f}, look.bands) +
                            plate(arch, 0.14f, look.bands).scaled({1, 1.07f, 1.06f}).moved({0.45f, 0, 0.03f}).paired());
    // Moves the lid's hinge to the upper rear edge of the box. back() is the lid only because it
    // was added last, so a new part has to go before it or after this line.
    file.nodes.back().position = {0, 0.7f, 0.45f};
    return file;
}

} // namespace

Scenery tree(const Climate& climate, int seed) {
    switch (climate.trees) {
    case Climate::Trees::Palms:
        return palm(climate.leaves, seed);
    case Climate::Trees::Cypresses:
        return cypress(climate.leaves, seed);
    case Climate::Trees::Dead:
        // Leaves the switch so that the function ends in a return whatever the value.
        break;
    }
    return deadTree(climate.leaves, seed);
}

Scenery bush(const Climate& climate, int seed) {
    return {ball({0, 0.3f, 0}, {0.9f, 0.7f, 0.9f}, climate.leaves, 5).roughened(0.16f, seed).mottled(0.1f)};
}

Scenery rock(Paint paint, int seed) {
    // About one unit in radius, so the scale given to placed() is roughly the rock's radius. The
    // base starts at -0.4 and is buried in the ground.
    return {lathe({{-0.4f, 1, 0.9f, paint}, {0.45f, 0.92f, 0.8f, paint}, {0.95f, 0.45f, 0.4f, paint.shaded(1.1f)}}, 6)
                .roughened(0.17f, seed)
                .mottled(0.06f)};
}

Scenery flag(Paint paint, float height) {
    constexpr int kStrips = 3;
    Shape pennant;
    // Gives the upper (1) or lower (-1) corner where a strip begins. The half-height shrinks from
    // 0.42 at the pole to 0.15 at the free end, 1.65 away.
    const auto edge = [&](int strip, float side) {
        return Vec3(0, height - 0.5f + side * (0.42f - 0.09f * strip), -0.55f * strip);
    };
    for (int strip = 0; strip < kStrips; ++strip) {
        pennant.addQuad(edge(strip, 1), edge(strip + 1, 1), edge(strip + 1, -1), edge(strip, -1), paint);
    }
    // The cloth is anchored where it meets the pole. It streams towards -z, and the yaw of -70
    // that callers pass turns it mostly towards +x.
    return {rod({}, {0, height, 0}, 0.08f, 0.05f, kDarkWood, 4), {}, pennant.loosened({0, height - 0.5f, 0}, 1.8f)};
}

Scenery barrel() {
    // The narrow bands between 0.2 and 0.28 and between 0.72 and 0.8 form the hoops; the belly
    // between them is the widest part.
    return {lathe({{0, 0.34f, 0.34f, kWood},
                   {0.2f, 0.41f, 0.41f, kIron},
                   {0.28f, 0.43f, 0.43f, kWood},
                   {0.72f, 0.43f, 0.43f, kIron},
                   {0.8f, 0.41f, 0.41f, kWood},
                   {1, 0.34f, 0.34f, kPaleWood}})
                .mottled(0.06f)};
}

Scenery crate() {
    // One corner post and one top rail are modelled, and around(4) repeats them. The posts are 0.9
    // high, which is the height at which a second crate can be stacked.
    return {box({0, 0.45f, 0}, Vec3::one() * 0.84f, kPaleWood) +
            box({0.4f, 0.45f, 0.4f}, {0.14f, 0.9f, 0.14f}, kWood).around(4) +
            box({0, 0.84f, 0.4f}, {0.9f, 0.13f, 0.13f}, kWood).around(4)};
}

Scenery cannon() {
    // The axle's height equals the wheel's radius, 0.24, so the wheels touch the ground.
    const Shape wheel = rod({0.3f, 0.24f, 0}, {0.42f, 0.24f, 0}, 0.24f, 0.24f, kDarkWood, 8).paired();
    return {rod({0, 0.62f, 0.6f}, {0, 0.82f, -1}, 0.24f, 0.16f, kIron, 8) +
            rod({0, 0.81f, -0.92f}, {0, 0.83f, -1.06f}, 0.21f, 0.21f, kIron, 8) +
            box({0, 0.38f, 0.1f}, {0.6f, 0.4f, 1.1f}, kRed) + wheel.moved({0, 0, -0.3f}) + wheel.moved({0, 0, 0.45f})};
}

Scenery lantern(Paint light) {
    // The post ends at 2 and the cap begins at 2.36; the light fills the space between, so these
    // heights have to change together.
    return {rod({}, {0, 2, 0}, 0.08f, 0.06f, kDarkWood, 4) + rod({0, 2.36f, 0}, {0, 2.58f, 0}, 0.3f, 0, kIron, 4),
            {},
            {},
            rod({0, 2, 0}, {0, 2.36f, 0}, 0.14f, 0.21f, light, 4)};
}

Scenery campfire() {
    return {rod({0.6f, 0.05f, 0}, {0.05f, 0.35f, 0}, 0.11f, 0.09f, kDarkWood, 4).around(5),
            {},
            {},
            rod({0, 0.15f, 0}, {0, 1.15f, 0}, 0.36f, 0, kFlame) +
                rod({0.2f, 0.1f, 0}, {0.3f, 0.75f, 0}, 0.22f, 0, 0xFF6A2A, 4).around(3)};
}

Scenery tent(Paint canvas) {
    // The dark gable is 3.04 long inside canvas of 3, so it shows 0.02 beyond each end and looks
    // like an open doorway. The whole is then turned so that the doorways face along z.
    const Shape ridge = gableRoof({}, 3, 3, 2.2f, canvas).mottled(0.05f) + gableRoof({}, 3.04f, 1.1f, 1.5f, kInk);
    return {ridge.turned(0, 90, 0) + rod({0, 0, 1.55f}, {0, 2.6f, 1.55f}, 0.06f, 0.06f, kDarkWood, 4).around(2)};
}

Scenery hut() {
    return {rod({0, -0.3f, 0}, {0, 2, 0}, 1.6f, 1.5f, kPaleWood, 8).mottled(0.1f) +
            box({0, 0.7f, -1.35f}, {0.8f, 1.5f, 0.3f}, kInk) +
            lathe({{1.75f, 2.3f, 2.3f, kThatch}, {2.9f, 1.1f, 1.1f, Paint(kThatch).shaded(1.08f)}, {4, 0, 0, kThatch}})
                .mottled(0.08f)};
}

Scenery house() {
    // The walls end at 2.7, where the roof begins. The roof overhangs by 0.3 at the gables and 0.4
    // at the eaves, and the chimney's top at 4.5 clears the ridge at 4.2.
    return {box({0, 1.2f, 0}, {4, 3, 3}, kPlaster) +
            gableRoof({0, 2.7f, 0}, 4.6f, 3.8f, 1.5f, kRoofTiles).mottled(0.05f) +
            box({0, 0.8f, -1.5f}, {0.8f, 1.6f, 0.1f}, kDarkWood) +
            box({1.25f, 1.6f, -1.5f}, {0.6f, 0.7f, 0.1f}, 0x2F6C86).paired() +
            box({1.2f, 3.9f, 0.4f}, {0.5f, 1.2f, 0.5f}, kPlaster)};
}

Scenery tower() {
    // The foot is sunk to -0.5, which hides it on uneven ground. The platform at 5.9 is the height
    // to which flags on towers are matched.
    return {lathe({{-0.5f, 1.9f, 1.9f, kStone},
                   {0.9f, 1.7f, 1.7f, kPlaster},
                   {4.8f, 1.5f, 1.5f, kStone},
                   {5.2f, 1.9f, 1.9f, kPlaster},
                   {5.9f, 1.9f, 1.9f, kStone}})
                .mottled(0.04f) +
            box({0, 6.1f, 1.55f}, {0.8f, 0.6f, 0.4f}, kPlaster).around(8) +
            box({0, 3.5f, 1.44f}, {0.35f, 0.9f, 0.1f}, kInk).around(4)};
}

Scenery wall(float length) {
    constexpr float kMerlonSpacing = 1.3f;
    Shape stones = box({0, 1, 0}, {length, 3, 0.9f}, kPlaster) + box({0, 0, 0}, {length, 1.2f, 1.1f}, kStone);
    // Merlons go up in mirrored pairs from the middle outwards, so any length stays symmetrical. A
    // wall of 6 gets them at 0.65 and 1.95 on each side, four in all; one of 1.3 or less gets
    // none.
    for (float x = kMerlonSpacing / 2; x < length / 2; x += kMerlonSpacing) {
        stones += box({x, 2.75f, 0}, {0.75f, 0.55f, 0.9f}, kPlaster).paired();
    }
    return {stones};
}

Scenery lighthouse() {
    // The lamp fills the space from the gallery at 7.3 to the roof at 8.4, in the slot for lights.
    return {lathe({{-0.5f, 1.6f, 1.6f, kPlaster},
                   {2, 1.35f, 1.35f, kRed},
                   {3.8f, 1.18f, 1.18f, kPlaster},
                   {5.6f, 1, 1, kRed},
                   {7, 0.9f, 0.9f, kIron},
                   {7.3f, 1.4f, 1.4f, kIron}}) +
                rod({0, 8.4f, 0}, {0, 9.5f, 0}, 1.2f, 0, kRed, 8) +
                box({0, 0.7f, -1.35f}, {0.7f, 1.5f, 0.3f}, kDarkWood),
            {},
            {},
            rod({0, 7.3f, 0}, {0, 8.4f, 0}, 0.75f, 0.75f, 0xFFE9A0, 8)};
}

Scenery dock() {
    Shape piles;
    for (const float z : {-3.2f, 0.0f, 3.2f}) {
        // The piles reach down to -1.5, below the water when the dock stands on a shore, and rise
        // past the deck, whose top is at 0.87.
        piles += rod({1.1f, -1.5f, z}, {1.1f, 1.3f, z}, 0.17f, 0.17f, kDarkWood).paired();
    }
    return {plankedFloor({2.2f, 7}, 9, kPaleWood).moved({0, 0.8f, 0}) + piles};
}

Scenery wreck() {
    Shape bones = tube({{0, 0, -4.5f}, {0, 0, 3}, {0, 1.6f, 5}, {0, 4.2f, 5.8f}}, 0.32f, 0.2f, kRottenWood, 4) +
                  rod({0, 0, 0}, {1.4f, 6.5f, -0.8f}, 0.26f, 0.16f, kRottenWood) +
                  rod({-1.2f, 5.6f, -0.6f}, {3.2f, 4.4f, -0.6f}, 0.12f, 0.12f, kRottenWood, 4);
    // The ribs stand along the keel from -3.6 to 2.9 in steps of 1.3, and noise gives each pair
    // its own height.
    for (int rib = 0; rib < 6; ++rib) {
        const float height = 2.6f + hashNoise({}, rib);
        bones +=
            tube({{0, 0, 0}, {1.6f, 0.5f, 0}, {2.2f, 1.6f, 0}, {2.1f, height + 0.4f, 0}}, 0.22f, 0.12f, kRottenWood, 4)
                .paired()
                .moved({0, 0, 1.3f * rib - 3.6f});
    }
    Shape rag;
    // The two triangles meet at one corner, and their upper edges follow the slanting yard so that
    // the cloth appears to hang from it. Moving the yard means moving these points as well.
    rag.addTriangle({-0.9f, 5.5f, -0.7f}, {1.2f, 4.9f, -0.7f}, {-0.3f, 2.9f, -0.9f}, 0x9FB5AA);
    rag.addTriangle({1.2f, 4.9f, -0.7f}, {3, 4.4f, -0.7f}, {2.2f, 2.8f, -0.9f}, 0x8AA59A);
    return {bones.mottled(0.1f) + box({2.05f, 1.1f, 0.8f}, {0.16f, 0.9f, 4.6f}, 0x6A5C52).paired(),
            {},
            rag.loosened({1, 5, -0.7f}, 2.5f)};
}

Scenery well() {
    // Seven spikes lean inwards from a radius of 4 to 3.2, in the cliff colour of the climate
    // where the graveyard lies.
    const Shape fang =
        rod({4, -1, 0}, {3.2f, 4.2f, 0}, 1, 0.15f, crown().cliff).around(7).roughened(0.3f, 6).mottled(0.08f);
    return {fang + lathe({{-1, 3.4f, 3.4f, kStone}, {0.8f, 3, 3, kStone}}, 10).mottled(0.08f),
            {},
            {},
            lathe({{0.8f, 2.5f, 2.5f, 0x3FE0B0},
                   {1.3f, 0.9f, 0.9f, 0x66F0BC},
                   {4.5f, 0.5f, 0.5f, kGhostLight},
                   {6, 1.2f, 1.2f, 0xD0FFE6},
                   {6.6f, 0, 0, 0xD0FFE6}},
                  7)
                .mottled(0.08f)};
}

StringMap<ModelFile> props() {
    // The models are built anew on each call. Trees are shown by one sample for each climate,
    // while islands and arenas call tree() with seeds of their own.
    return {
        {"palm", tree(shallows(), 1).model()},
        {"cypress", tree(strait(), 1).model()},
        {"dead_tree", tree(crown(), 1).model()},
        {"rock", rock(kStone, 1).model()},
        {"flag", flag(kRed, 4).model()},
        {"barrel", barrel().model()},
        {"crate", crate().model()},
        {"stand", stand().model()},
        {"cannon", cannon().model()},
        {"chest", chest({kWood, kBrass, kGoldHoard})},
        // Grey sea-worn planks with iron straps, as its card shows it.
        {"chest_driftwood", chest({kDriftwood, kWeatheredIron, kGoldHoard})},
        {"buoy", buoy().model()},
        {"cloud", cloud().model()},
        {"dock", dock().model()},
        {"camp", camp().model()},
        {"village", village().model()},
        {"watchtower", watchtower().model()},
        {"fort", fort().model()},
        {"lighthouse", lighthouse().model()},
        {"wreck", wreck().model()},
        {"well", well().model()},
        {"mine", mine().model()},
        {"trading_post", tradingPost().model()},
    };
}

} // namespace tw::models
