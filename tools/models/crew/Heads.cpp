/*
 * Models a head in the space of the head bone: a lofted skull, flat tiles for the features, then
 * hair, beard, hat and extras laid over it in shells. headOf adds up the parts, except under a
 * bell, which replaces them all. Two measures keep the layers apart: the size passed to
 * headOutline, where a larger shell hides a smaller one, and the distance a mark stands out from
 * the face. Changing either can make one layer sink into another.
 */
#include "models/crew/Heads.h"

#include "models/Palette.h"

namespace tw::models {
namespace {

/// The flat front of the face, which the features sit on.
constexpr float kFace = 0.172f;
constexpr float kEyeLevel = 0.205f;
constexpr float kBrow = 0.29f;

// A tile 0.04 thick, sunk into the head so that only its front shows, at kFace + proud.
// Overlapping marks need different `proud` values, and the larger one covers the smaller. The roll
// comes before the move, so the tile turns about its own middle.
Shape mark(Vec2 centre, Vec2 size, Paint paint, float proud = 0.006f, float roll = 0) {
    return box({}, {size.x, size.y, 0.04f}, paint)
        .turned(0, 0, roll)
        .moved({centre.x, centre.y, kFace + proud - 0.02f});
}

/// A head is a box with cut corners: `size` scales that outline.
List<Vec3> headOutline(float y, float size, float forward = 0) {
    List<Vec3> outline;
    for (const Vec2 corner : {Vec2(0.125f, kFace), {0.175f, 0.1f}, {0.175f, -0.09f}, {0.1f, -0.17f}}) {
        outline.push_back({corner.x * size, y, corner.y * size + forward});
    }
    // The mirrored half runs from back to front, so the eight corners form one closed round. The
    // first and last, at x 0.125 and -0.125 for size 1, leave the flat face between them.
    for (int i = 3; i >= 0; --i) {
        outline.push_back({-outline[i].x, y, outline[i].z});
    }
    return outline;
}

Shape skullShape(Paint skin, float jaw) {
    // The shift kFace * (1 - jaw) makes up for the narrowing, so the jaw's front stays level with
    // the face: at 0.8, 0.172 * 0.8 + 0.172 * 0.2 is 0.172 again.
    return loft({headOutline(0.02f, jaw * 0.72f, 0.035f), headOutline(0.08f, jaw, kFace * (1 - jaw)),
                 headOutline(0.16f, 1), headOutline(0.32f, 1), headOutline(0.39f, 0.7f)},
                {skin}) +
           rod({0, -0.06f, 0}, {0, 0.06f, 0}, 0.075f, 0.07f, skin.shaded(0.85f), 6);
}

Shape livingFace(const Look& look) {
    const bool woman = look.frame == Frame::Woman;
    // The layers rise from the white at 0.003 through iris, glint and lashes to the eyebrow at
    // 0.014. One eye is built on the +x side; paired adds the other.
    const Shape eye =
        mark({0.072f, kEyeLevel}, {0.066f, 0.056f}, 0xFFFFFF, 0.003f) +
        mark({0.066f, kEyeLevel - 0.002f}, {0.036f, 0.052f}, 0x2B2026) +
        mark({0.074f, kEyeLevel + 0.012f}, {0.011f, 0.013f}, 0xFFFFFF, 0.008f) +
        mark({0.075f, kEyeLevel + 0.029f}, {0.076f, woman ? 0.014f : 0.007f}, kInk, 0.009f, woman ? 7 : 0) +
        mark({0.074f, 0.264f}, {0.084f, woman ? 0.013f : 0.026f}, look.hairColor.shaded(0.75f), 0.014f, 9);
    const float nose = woman ? 0.028f : 0.05f;
    const Paint lips = woman ? Paint(0xB8483E) : look.skin.shaded(0.5f);
    const Shape smile = mark({0.018f, 0.09f}, {0.04f, woman ? 0.016f : 0.011f}, lips, 0.005f, 12);
    return skullShape(look.skin, woman ? 0.8f : 0.96f) + (eye + smile).paired() +
           plate({{kFace, 0.21f}, {kFace + nose, 0.145f}, {kFace, 0.13f}}, nose, look.skin.shaded(0.95f)) +
           ball({0.18f, 0.19f, 0}, {0.025f, 0.045f, 0.035f}, look.skin, 4).paired();
}

Shape deadFace(const Look& look) {
    const Shape eye = mark({0.07f, kEyeLevel}, {0.092f, 0.084f}, kInk, 0.004f, 10) +
                      mark({0.068f, kEyeLevel}, {0.032f, 0.032f}, kGhostLight, 0.008f, 45);
    Shape face = skullShape(look.skin, 0.68f) + eye.paired() + mark({0, 0.145f}, {0.028f, 0.028f}, kInk, 0.004f, 45) +
                 mark({0, 0.088f}, {0.15f, 0.046f}, kInk, 0.003f);
    // Two teeth and their mirror images, 0.028 wide and 0.036 apart, leave dark gaps of 0.008
    // between them, the middle one included. Their default 0.006 puts them in front of the mouth's
    // 0.003.
    for (const float x : {0.018f, 0.054f}) {
        face += mark({x, 0.092f}, {0.028f, 0.034f}, look.skin).paired();
    }
    return face;
}

/// A dome that covers the skull from `from` up.
Shape skullCap(Paint paint, float from, float size, float top = 0.43f) {
    // `from` has to stay below top - 0.075, where the crown starts to narrow, or the rings would
    // fold back.
    return loft({headOutline(from, size), headOutline(top - 0.075f, size), headOutline(top, size * 0.62f)}, {paint});
}

/// Covers the back and the sides of the head down to `bottom`, and leaves the face free.
Shape nape(Paint paint, float bottom, float size) {
    // Negative shifts set the shell back from the face: at size 1 the front of the ring at 0.14
    // lies at 0.172 * 1.03 - 0.1, about 0.077. A bottom below zero reaches past the chin and is
    // pushed further back.
    return loft({headOutline(bottom, size * 0.9f, bottom < 0 ? -0.17f : -0.07f),
                 headOutline(0.14f, size * 1.03f, -0.1f), headOutline(0.34f, size, -0.035f)},
                {paint});
}

Shape braid(Paint paint) {
    Shape shape;
    // Each bead sits 0.075 lower than the last but is 0.112 tall, so neighbours overlap while the
    // braid thins from 0.056 to 0.036 and comes forward.
    for (int i = 0; i < 5; ++i) {
        const float size = 0.056f - 0.005f * i;
        shape += ball({0.18f - 0.004f * i, 0.12f - 0.075f * i, 0.03f + 0.04f * i}, {size, 0.056f, size},
                      paint.shaded(i % 2 ? 0.9f : 1), 5);
    }
    return shape;
}

Shape hairOf(const Look& look) {
    if (look.hair == Hair::None) {
        return {};
    }
    const Paint color = look.hairColor;
    // The cap's size of 1.07 stays below the 1.1 and more of the skull caps in hatOf and helmet,
    // which therefore go over the hair.
    Shape hair = skullCap(color, 0.305f, 1.07f, 0.42f) +
                 nape(color, look.hair == Hair::Long ? -0.1f : 0.12f, look.hair == Hair::Long ? 1.12f : 1.0f);
    if (look.frame == Frame::Woman) {
        hair += mark({0.1f, 0.305f}, {0.13f, 0.05f}, color, 0.02f, -22).paired();
    }
    if (look.hair == Hair::Braid || look.hair == Hair::Braids) {
        hair += look.hair == Hair::Braid ? braid(color) : braid(color).paired();
    }
    return hair.mottled(0.05f);
}

Shape beardOf(const Look& look) {
    const Paint color = look.hairColor;
    // Shared by three beards. The halves start at x 0.005 with a radius of 0.024, so they overlap
    // in the middle.
    const Shape moustache =
        tube({{0.005f, 0.122f, 0.185f}, {0.075f, 0.108f, 0.185f}, {0.13f, 0.135f, 0.17f}}, 0.024f, 0.008f, color, 4)
            .paired();
    switch (look.beard) {
    case Beard::Full:
        return loft({headOutline(-0.1f, 0.4f, 0.13f), headOutline(0, 0.92f, 0.06f), headOutline(0.075f, 1.06f, 0.012f)},
                    {color})
                   .mottled(0.08f) +
               moustache + box({0.168f, 0.14f, 0.07f}, {0.035f, 0.16f, 0.08f}, color).paired();
    case Beard::Pointed:
        return moustache + rod({0, 0.07f, 0.14f}, {0, -0.14f, 0.2f}, 0.07f, 0, color);
    case Beard::Moustache:
        return moustache;
    case Beard::Chops:
        return ball({0.15f, 0.12f, 0.11f}, {0.06f, 0.1f, 0.08f}, color).paired();
    case Beard::Stubble:
        // A thin shell in a darker skin tone. At y 0.08 its front lies at 0.172 * 0.985 + 0.005,
        // about 0.174: just outside the skull's 0.172 and behind the lips' 0.177, which stay
        // visible.
        return loft(
            {headOutline(0.015f, 0.72f, 0.035f), headOutline(0.08f, 0.985f, 0.005f), headOutline(0.125f, 1.005f)},
            {look.skin.shaded(0.72f)});
    case Beard::None:
        break;
    }
    return {};
}

Shape plume(Vec3 root, Paint paint) {
    const Shape feather =
        plate({{0.03f, 0}, {0.02f, 0.16f}, {-0.1f, 0.26f}, {-0.3f, 0.24f}, {-0.14f, 0.12f}}, 0.035f, paint);
    // The move comes before the loosening, because the anchor is the root in head space. Later
    // turns of a whole hat change positions only and keep the looseness.
    return (feather.turned(0, -50, -14) + feather.scaled(0.75f).turned(-20, -75, -20)).moved(root).loosened(root, 0.5f);
}

/// One turned-up side of a cocked hat, edged with braid.
Shape cockedBrim(float length, float height, Paint felt) {
    const List<Vec2> outline = {{-length, 0.03f},
                                {-length * 0.45f, height * 0.85f},
                                {0, height},
                                {length * 0.45f, height * 0.85f},
                                {length, 0.03f},
                                {length * 0.6f, -0.02f},
                                {-length * 0.6f, -0.02f}};
    List<Vec3> edge = outline.map([](Vec2 point) { return Vec3(0, point.y, point.x); });
    // The first five corners are the upper edge, so cutting the list there keeps the braid off the
    // bottom. Corners added to the outline have to respect that order.
    edge.resize(5);
    return plate(outline, 0.03f, felt) + tube(edge, 0.02f, 0.02f, kBrass, 4);
}

Shape helmet(Paint metal, Paint feather) {
    const Shape brim = lathe({{kBrow, 0.24f, 0.3f, metal.shaded(0.85f)}, {kBrow + 0.04f, 0.18f, 0.2f, metal}});
    const Shape comb =
        plate({{-0.19f, 0.38f}, {-0.12f, 0.54f}, {0.02f, 0.58f}, {0.14f, 0.52f}, {0.18f, 0.38f}}, 0.025f, metal);
    return brim + skullCap(metal, kBrow, 1.12f, 0.48f) + comb + plume({0.12f, 0.42f, -0.08f}, feather);
}

Shape bell(Paint bronze) {
    const Paint verdigris = 0x5E9A82;
    // At the height of the eyes the radius is about 0.222, and the flat of a ten-sided ring lies
    // at 0.951 of it, 0.211. Standing out by 0.045 brings the eyes to 0.217, just in front.
    return lathe({{-0.03f, 0.33f, 0.33f, verdigris},
                  {0.03f, 0.31f, 0.31f, bronze},
                  {0.12f, 0.24f, 0.24f, bronze},
                  {0.36f, 0.2f, 0.2f, verdigris},
                  {0.4f, 0.19f, 0.19f, bronze},
                  {0.48f, 0.09f, 0.09f, bronze}},
                 10)
               .mottled(0.08f) +
           box({0, 0.53f, 0}, {0.14f, 0.12f, 0.04f}, kIron) +
           mark({0.062f, 0.23f}, {0.07f, 0.03f}, kGhostLight, 0.045f, 16).paired();
}

Shape hatOf(const Look& look) {
    const Paint felt = look.hatColor.inRegion(2);
    switch (look.hat) {
    case Hat::Bandana:
        return skullCap(felt, kBrow, 1.12f, 0.44f) + ball({0.2f, 0.31f, -0.08f}, Vec3::one() * 0.05f, felt) +
               rod({0.21f, 0.3f, -0.08f}, {0.29f, 0.12f, -0.1f}, 0.02f, 0.045f, felt, 4);
    case Hat::Tricorn:
        // A three-sided ring has corners at 60, 180 and 300 degrees; the half turn brings one to
        // the front. The brim is leaned and moved out first, then repeated every 120 degrees.
        return skullCap(felt, kBrow + 0.02f, 1.1f, 0.49f) +
               lathe({{0.315f, 0.33f, 0.33f, felt}, {0.33f, 0.33f, 0.33f, felt}}, 3).turned(0, 180, 0) +
               cockedBrim(0.33f, 0.15f, felt).turned(0, 0, -14).moved({0.19f, 0.33f, 0}).turned(0, 90, 0).around(3);
    case Hat::Bicorne:
        return skullCap(felt, kBrow + 0.02f, 1.1f, 0.46f) +
               cockedBrim(0.38f, 0.24f, felt).turned(0, 0, 14).moved({0.2f, 0.32f, 0}).paired().turned(0, 90, 0) +
               ball({0.09f, 0.44f, 0.19f}, {0.05f, 0.05f, 0.025f}, kRed);
    case Hat::Plumed:
        return (lathe({{0.32f, 0.37f, 0.35f, felt},
                       {0.34f, 0.2f, 0.2f, look.trim},
                       {0.39f, 0.195f, 0.195f, felt},
                       {0.5f, 0.16f, 0.16f, felt}},
                      10) +
                plume({0.16f, 0.37f, 0.08f}, look.trim))
            .turned(-7, 0, 5)
            .moved({0.03f, 0, 0.04f});
    case Hat::TallCap:
        return lathe({{kBrow, 0.205f, 0.205f, felt}, {0.56f, 0.22f, 0.22f, kLinen}, {0.59f, 0.222f, 0.222f, felt}}) +
               box({0, kBrow + 0.01f, 0.21f}, {0.24f, 0.02f, 0.12f}, felt) +
               mark({0, 0.43f}, {0.08f, 0.08f}, kBrass, 0.035f, 45);
    case Hat::Cap:
        return skullCap(felt.shaded(0.8f), kBrow, 1.14f, 0.42f) +
               tube({{0, 0.36f, 0}, {0.05f, 0.47f, -0.03f}, {0.24f, 0.42f, -0.06f}}, 0.19f, 0.04f, felt, 6);
    case Hat::CookCap:
        return lathe({{0.3f, 0.2f, 0.2f, felt}, {0.42f, 0.2f, 0.2f, felt}}) +
               ball({0.09f, 0.49f, 0}, Vec3::one() * 0.15f, felt).around(5);
    case Hat::Helmet:
        return helmet(felt, look.trim);
    case Hat::Hood:
        return (skullCap(felt, 0.295f, 1.24f, 0.48f) + nape(felt, -0.04f, 1.25f) +
                rod({0, 0.36f, -0.1f}, {0, 0.4f, -0.38f}, 0.13f, 0, felt))
            .mottled(0.07f);
    case Hat::Veil:
        // The hanging part is moved before it is loosened, so the anchor is in head space, and the
        // cap above stays fixed.
        return skullCap(felt, 0.33f, 1.16f, 0.45f) +
               nape(felt, -0.2f, 1.3f).moved({0, 0.02f, -0.06f}).loosened({0, 0.4f, 0}, 0.8f) +
               ball({0.2f, 0.34f, 0}, Vec3::one() * 0.035f, look.trim, 4).around(11);
    case Hat::Crown:
        return lathe({{0.3f, 0.205f, 0.205f, kBrass}, {0.36f, 0.215f, 0.215f, kBrass}}) +
               (tube({{0.18f, 0.34f, 0}, {0.22f, 0.46f, 0}, {0.19f, 0.58f, 0}}, 0.036f, 0.012f, felt) +
                rod({0.22f, 0.44f, 0}, {0.29f, 0.52f, 0}, 0.022f, 0.01f, felt))
                   .around(7);
    case Hat::Crest:
        return plate({{0.19f, 0.33f},
                      {0.2f, 0.56f},
                      {0.08f, 0.5f},
                      {0, 0.66f},
                      {-0.09f, 0.52f},
                      {-0.24f, 0.6f},
                      {-0.22f, 0.42f},
                      {-0.34f, 0.36f},
                      {-0.2f, 0.26f}},
                     0.045f, felt) +
               loft({headOutline(0.3f, 1.11f), headOutline(0.335f, 1.11f)}, {look.trim});
    case Hat::Flower:
        return (ball({0.05f, 0, 0}, {0.045f, 0.016f, 0.034f}, felt, 5).around(5) +
                ball({0, 0.012f, 0}, Vec3::one() * 0.025f, kFlame, 4))
            .turned(70, 35, 0)
            .moved({0.16f, 0.34f, 0.15f});
    case Hat::Bell:
    case Hat::None:
        break;
    }
    return {};
}

Shape faceExtras(const Look& look) {
    Shape shape;
    if (look.has(Extra::EyePatch)) {
        // 0.016 puts patch and band in front of the eyebrow's 0.014; only the +x eye is covered.
        shape += mark({0.072f, kEyeLevel}, {0.09f, 0.08f}, kInk, 0.016f) +
                 mark({0, 0.25f}, {0.29f, 0.014f}, kInk, 0.016f, -20);
    }
    if (look.has(Extra::Freckles)) {
        for (const Vec2 spot : {Vec2(0.06f, 0.152f), {0.085f, 0.142f}, {0.1f, 0.158f}}) {
            shape += mark(spot, {0.01f, 0.01f}, 0xB8703E, 0.003f).paired();
        }
    }
    if (look.has(Extra::FacePaint)) {
        const Paint paint = look.frame == Frame::Woman ? kTurquoise : kLinen;
        shape += (mark({0.08f, 0.158f}, {0.075f, 0.013f}, paint, 0.003f, 8) +
                  mark({0.078f, 0.134f}, {0.055f, 0.013f}, paint, 0.003f, 8))
                     .paired();
    }
    if (look.has(Extra::Scarf)) {
        shape += loft(
            {headOutline(-0.05f, 0.7f, 0.05f), headOutline(0.07f, 1.08f, 0.02f), headOutline(0.162f, 1.1f, 0.018f)},
            {look.trim});
    }
    if (look.has(Extra::Mask)) {
        const Shape board = plate(
            {{0, -0.06f}, {0.15f, 0.08f}, {0.18f, 0.42f}, {0, 0.5f}, {-0.18f, 0.42f}, {-0.15f, 0.08f}}, 0.07f, kWood);
        // The board is 0.07 thick round z 0.2, so its front lies at 0.235. The marks stand out by
        // 0.068 from 0.172, which is 0.240 and just in front of the wood.
        shape += board.turned(0, 90, 0).moved({0, 0, 0.2f}) + mark({0, 0.08f}, {0.14f, 0.04f}, kLinen, 0.068f) +
                 (mark({0.075f, 0.23f}, {0.09f, 0.04f}, kInk, 0.068f, 18) +
                  mark({0.08f, 0.32f}, {0.13f, 0.03f}, kTurquoise, 0.068f, 24))
                     .paired();
    }
    return shape;
}

} // namespace

Shape headOf(const Look& look) {
    // The bell returns early, so a look with one shows no face, hair, beard or extras, whatever
    // else it asks for.
    if (look.hat == Hat::Bell) {
        return bell(look.hatColor.inRegion(2));
    }
    const Shape face = look.frame == Frame::Skeleton ? deadFace(look) : livingFace(look);
    return face + hairOf(look) + beardOf(look) + hatOf(look) + faceExtras(look);
}

} // namespace tw::models
