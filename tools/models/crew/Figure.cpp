/*
 * Turns a look into a dressed, rigged body. Each part is modelled in the space of the bone that
 * carries it, then on or onBoth moves it to its resting place and binds it; body and grades
 * collect the results in model space. model exports these as skinned nodes behind the bones, while
 * posed moves the faces bone by bone for a still picture. The trunk and limb widths derive from
 * the girth through _chestWidth, _chestDepth and _limb, which the constructor sets once.
 */
#include "models/crew/Figure.h"

#include "models/Palette.h"
#include "models/crew/Heads.h"
#include "models/crew/Weapons.h"

namespace tw::models {
namespace {

/// How far the flat front of an eight-sided ring lies from its middle, in radii.
constexpr float kFlatSide = 0.924f;

// Hangs from the joint at y 0 down to -length. The narrowed ends reach past both joints, by 0.8 of
// the top radius and 0.6 of the bottom one, so that neighbouring limbs overlap when the joint
// bends.
Shape limb(float length, float top, float bottom, Paint paint) {
    return lathe({{top * 0.8f, top * 0.5f, top * 0.5f, paint},
                  {0, top, top, paint},
                  {-length, bottom, bottom, paint},
                  {-length - bottom * 0.6f, bottom * 0.5f, bottom * 0.5f, paint}},
                 6);
}

Shape cuff(float y, float height, float radius, Paint paint) {
    return rod({0, y, 0}, {0, y + height, 0}, radius * 0.92f, radius, paint, 6);
}

} // namespace

// _look is declared first and so is filled first; the other initialisers read it, so that order
// has to stay. A girth of 1 gives a chest width of 0.235, a chest depth of 0.165 and a limb radius
// of 0.08.
Figure::Figure(Look look)
    : _look(std::move(look)),
      _bones(restingBones(_look.girth)),
      _cloth(_look.cloth.inRegion(1)),
      _trim(_look.trim.inRegion(2)),
      _chestWidth(0.07f + 0.165f * _look.girth),
      _chestDepth(0.04f + 0.125f * _look.girth),
      _limb(0.035f + 0.045f * _look.girth) {}

ModelFile Figure::model() const {
    // The bones go in first, so that a bone's number is also its node's index; Body and the grades
    // may only be added behind them.
    ModelFile file{_bones};
    for (int bone = 0; bone < BoneCount; ++bone) {
        file.inverseBindPoses.push_back(boneToModel(_bones, bone).inverse());
    }
    // The scale goes on the node alone. The inverse bind poses come from _bones without it; if
    // they held it too, it would cancel out in the skinning.
    file.nodes[Stature].scale = _look.stature;
    file.nodes.push_back({.name = "Body", .shape = body(), .material = kHeroMaterial, .skinned = true});
    int grade = 0;
    for (const Shape& piece : grades()) {
        file.nodes.push_back(
            {.name = "Grade" + std::to_string(++grade), .shape = piece, .material = kHeroMaterial, .skinned = true});
    }
    return file;
}

Shape Figure::posed(const Pose& pose, bool armed) const {
    Shape resting = body() + grades()[0];
    if (armed) {
        resting += on(RightWeapon, weapons().get(_look.rightWeapon)) + on(LeftWeapon, weapons().get(_look.leftWeapon));
    }
    const List<Node> bones = posedBones(pose, _look.girth);
    Shape result;
    for (int bone = 0; bone < BoneCount; ++bone) {
        const Shape part{resting.faces.filter([bone](const Face& face) { return face.bone == bone; })};
        // The inverse resting matrix takes a face back to its bone's own space, and the posed one
        // carries it on from there. A face follows its single bone stiffly, so no weights are
        // blended at the joints.
        result += part.transformed(boneToModel(bones, bone) * boneToModel(_bones, bone).inverse());
    }
    return result;
}

Shape Figure::body() const {
    return on(Head, headOf(_look).scaled(1.08f)) + on(Chest, torso() + overgarment() + neckwear() + backwear()) +
           on(Hips, skirts()) + arms() + legs();
}

Ring Figure::trunk(float y, float size, Paint paint) const {
    return {y, _chestWidth * size, _chestDepth * size, paint};
}

Shape Figure::torso() const {
    if (_look.dress == Dress::Rags) {
        return ribs();
    }
    // For frames other than Woman, a girth of 0.9 gives a waist of 0.8 chest widths and 1.5 gives
    // 1.08, so a stout figure bulges at the belly.
    const float waist = _look.frame == Frame::Woman ? 0.74f : math::lerp(0.8f, 1.08f, (_look.girth - 0.9f) / 0.6f);
    const bool wrapped = _look.dress == Dress::Wrap;
    constexpr int kBands = 8;
    List<Ring> rings;
    for (int band = 0; band <= kBands; ++band) {
        const bool stripe = _look.dress == Dress::Striped && band % 2 == 1;
        // Paint runs from a ring to the next, so a woman's wrap covers bands 3 to 5, from y 0.125
        // to 0.29; for the other frames a wrap leaves the whole torso bare.
        const bool bare = wrapped && (_look.frame != Frame::Woman || band < 3 || band > 5);
        const float size = math::lerp(waist, 1, band / 5.0f);
        rings.push_back(trunk(-0.04f + 0.055f * band, size, bare ? _look.skin : stripe ? Paint(kLinen) : _cloth));
    }
    rings.push_back(trunk(0.47f, 0.45f, rings.back().paint));
    return lathe(rings);
}

Shape Figure::ribs() const {
    Shape cage = rod({0, -0.05f, -0.03f}, {0, 0.46f, -0.03f}, 0.04f, 0.04f, _look.skin) +
                 lathe({trunk(0.1f, 0.6f, kInk), trunk(0.38f, 0.76f, kInk)});
    for (int rib = 0; rib < 3; ++rib) {
        // The ribs start at 0.1, 0.185 and 0.27 and are 0.045 tall, which leaves gaps of 0.04
        // where the dark core shows. Their sizes, from 0.72 up, exceed the core's at the same
        // height.
        const float y = 0.1f + 0.085f * rib;
        cage += lathe({trunk(y, 0.72f + 0.08f * rib, _look.skin), trunk(y + 0.045f, 0.76f + 0.08f * rib, _look.skin)});
    }
    return cage + lathe({trunk(0.33f, 1.08f, _cloth), trunk(0.41f, 1.02f, _cloth), trunk(0.47f, 0.45f, _cloth)})
                      .roughened(0.018f, 3);
}

Shape Figure::baldric(Paint paint, float size) const {
    // Tilting by 50 degrees shrinks the reach across to 1.32 * 0.643, about 0.85 of the chest
    // width, hence the oversized ring. `size` changes only the depth, so the grade strap at 1.2
    // lies over the uniform's belts at 1.1.
    const Shape band = lathe({{-0.028f, _chestWidth * 1.32f, _chestDepth * size, paint},
                              {0.028f, _chestWidth * 1.32f, _chestDepth * size, paint}});
    return band.turned(0, 0, 50).moved({0, 0.21f, 0});
}

Shape Figure::overgarment() const {
    const float front = _chestDepth * kFlatSide;
    const Shape shirt =
        plate({{0, 0.1f}, {0.075f, 0.41f}, {-0.075f, 0.41f}}, 0.03f, kLinen).turned(0, 90, 0).moved({0, 0, front});
    switch (_look.dress) {
    case Dress::Vest:
        return shirt;
    case Dress::Coat:
        return shirt + rod({0.02f, 0.08f, front}, {0.1f, 0.42f, front}, 0.018f, 0.036f, _trim, 4).paired() +
               lathe({{0.42f, 0.12f, 0.11f, _cloth, -0.02f}, {0.53f, 0.18f, 0.13f, _trim, -0.06f}});
    case Dress::Uniform:
        return baldric(_trim, 1.1f).paired() + box({0, 0.21f, front * 1.1f}, {0.07f, 0.07f, 0.03f}, kBrass) +
               cuff(0.43f, 0.07f, 0.115f, kInk);
    case Dress::Armour:
        return ball({0, 0.24f, 0.04f}, {_chestWidth, 0.22f, _chestDepth * 1.1f}, _cloth.shaded(1.06f), 8) +
               cuff(0.43f, 0.06f, 0.15f, kLinen);
    case Dress::Apron:
        return box({0, 0.13f, front * 1.04f}, {0.24f, 0.38f, 0.05f}, _trim) +
               rod({0.1f, 0.3f, front}, {0.09f, 0.46f, 0.08f}, 0.02f, 0.02f, _trim, 4).paired();
    default:
        return {};
    }
}

Shape Figure::skirts() const {
    const float hips = _look.frame == Frame::Woman ? 0.9f : math::lerp(0.86f, 1.1f, (_look.girth - 0.9f) / 0.6f);
    const bool sash = _look.dress != Dress::Coat && _look.dress != Dress::Uniform && _look.dress != Dress::Apron;
    const Paint belt = sash ? _trim : Paint(kLeather);
    Shape shape = lathe({trunk(-0.12f, hips * 0.85f, _look.trousers), trunk(0.03f, hips, belt),
                         trunk(0.035f, hips * 1.05f, belt), trunk(0.12f, hips * 0.99f, belt)}) +
                  box({0, 0.078f, _chestDepth * hips * 0.96f}, {0.085f, 0.075f, 0.03f}, kBrass);
    // Builds a skirt whose lowest 0.04 is a trimmed border. `back` shifts the two lower rings
    // behind the body while the waist ring stays centred. Looseness starts above the belt: a point
    // 0.45 straight below the anchor gets 0.5.
    const auto hem = [&](float length, float flare, float back) {
        Ring edge = trunk(-length, hips * flare, _trim);
        Ring above = trunk(-length + 0.04f, hips * flare * 0.98f, _cloth);
        edge.forward = above.forward = -back;
        return lathe({edge, above, trunk(0.03f, hips, _cloth)}).loosened({0, 0.1f, 0}, 0.9f);
    };
    switch (_look.dress) {
    case Dress::Coat:
        return shape + hem(0.42f, 1.45f, 0.09f);
    case Dress::Uniform:
    case Dress::Armour:
        return shape + hem(0.18f, 1.25f, 0.03f);
    case Dress::Wrap:
    case Dress::Rags:
        return shape + hem(0.27f, 1.4f, 0).roughened(0.016f, 5);
    case Dress::Apron:
        return shape + box({0, -0.15f, _chestDepth * hips}, {0.34f, 0.36f, 0.03f}, _trim);
    default:
        // The loosening binds to the rod alone, so the hanging end of the sash is loose and the
        // belt stays fixed.
        return shape + rod({-_chestWidth * hips, 0.06f, 0.05f}, {-_chestWidth * hips - 0.04f, -0.22f, 0.05f}, 0.03f,
                           0.055f, _trim, 4)
                           .loosened({0, 0.1f, 0}, 0.6f);
    }
}

Shape Figure::neckwear() const {
    Shape shape;
    if (_look.has(Extra::Necklace)) {
        // The ring of beads has to be complete before it is tipped, because around turns about the
        // vertical axis only.
        shape += ball({0.14f, 0, 0}, {0.034f, 0.026f, 0.026f}, kLinen, 4)
                     .around(10)
                     .turned(28, 0, 0)
                     .moved({0, 0.43f, 0.03f});
    }
    if (_look.has(Extra::FurCollar)) {
        shape += ball({0.17f, 0.45f, 0}, {0.1f, 0.075f, 0.09f}, _trim, 5).around(8).mottled(0.08f);
    }
    if (_look.has(Extra::Epaulettes)) {
        shape += lathe({{0.38f, 0.125f, 0.115f, Paint(kBrass).shaded(0.8f)},
                        {0.45f, 0.115f, 0.105f, kBrass},
                        {0.48f, 0.07f, 0.07f, kBrass}})
                     .moved({_bones[RightArm].position.x, 0, 0})
                     .paired();
    }
    if (_look.has(Extra::Barnacles)) {
        for (const Vec3 at :
             {Vec3(0.7f, 0.44f, 0.4f), {0.95f, 0.4f, 0.5f}, {0.6f, 0.37f, 0.9f}, {-0.7f, 0.2f, 0.75f}}) {
            const Vec3 root(at.x * _chestWidth, at.y, at.z * _chestDepth);
            shape += rod(root, root + Vec3(at.x, 0.6f, at.z) * 0.06f, 0.045f, 0.025f, 0xB9C9B4);
        }
    }
    return shape;
}

Shape Figure::backwear() const {
    Shape shape;
    if (_look.has(Extra::Cape)) {
        // The hem lies 0.92 below the anchor, so with a reach of 1 it comes out nearly or fully
        // loose.
        shape += lathe({{-0.42f, _chestWidth * 1.4f, 0.06f, _trim, -_chestDepth - 0.14f},
                        {0.38f, _chestWidth * 1.15f, 0.09f, _trim, -_chestDepth * 0.75f},
                        {0.47f, 0.14f, 0.1f, _trim, -0.04f}})
                     .mottled(0.05f)
                     .loosened({0, 0.5f, 0}, 1);
    }
    if (_look.has(Extra::Keg)) {
        // Each paint lasts until the next ring, so the iron hoops run from 0.1 to 0.14 and from
        // 0.34 to 0.38.
        shape += lathe({{0, 0.15f, 0.15f, kWood},
                        {0.1f, 0.185f, 0.185f, kIron},
                        {0.14f, 0.19f, 0.19f, kWood},
                        {0.34f, 0.19f, 0.19f, kIron},
                        {0.38f, 0.185f, 0.185f, kWood},
                        {0.48f, 0.15f, 0.15f, kDarkWood}})
                     .turned(0, 0, 20)
                     .moved({0, 0.1f, -0.32f});
    }
    return shape;
}

Shape Figure::arms() const {
    const Dress dress = _look.dress;
    const bool longSleeves = dress == Dress::Coat || dress == Dress::Uniform || dress == Dress::Armour;
    const bool bareShoulders = dress == Dress::Wrap || dress == Dress::Rags;
    // Bones are drawn thin only where skin shows; sleeves keep the full limb radius.
    const float bare = isBony() ? _limb * 0.5f : _limb * 0.9f;
    const Paint sleeve = dress == Dress::Vest ? Paint(kLinen) : _cloth;

    const Shape upper =
        bareShoulders ? limb(0.28f, bare * 1.1f, bare * 0.9f, _look.skin) + cuff(-0.16f, 0.05f, bare * 1.2f, _trim)
                      : limb(0.28f, _limb * 1.2f, _limb, sleeve);
    const Shape lower = longSleeves
                            ? limb(0.22f, _limb, _limb * 0.9f, sleeve) + cuff(-0.23f, 0.09f, _limb * 1.25f, _trim)
                            : limb(0.26f, bare, bare * 0.85f, _look.skin) + cuff(-0.23f, 0.06f, bare * 1.1f, kLeather);
    const Shape hand = ball({}, Vec3(0.9f, 1, 1.05f) * (0.035f + _limb * 0.55f), _look.skin);
    return onBoth(RightArm, LeftArm, upper) + onBoth(RightForearm, LeftForearm, lower) +
           onBoth(RightHand, LeftHand, hand);
}

Shape Figure::legs() const {
    const bool barefoot = _look.dress == Dress::Wrap || _look.dress == Dress::Rags;
    const Paint boot = barefoot ? _look.skin : Paint(0x4A3226);
    const float calf = barefoot && isBony() ? _limb * 0.55f : _limb;
    const Shape thigh = limb(0.38f, _limb * 1.45f, _limb * 1.15f, _look.trousers);
    const Shape shin = limb(0.34f, calf * 1.1f, calf * 0.85f, boot) +
                       (barefoot ? cuff(-0.3f, 0.04f, calf * 1.1f, _trim) : cuff(-0.13f, 0.1f, calf * 1.45f, kLeather));
    // The outline is in (z, y), so the foot reaches 0.08 back and 0.2 forward, and the plate's
    // thickness becomes its width.
    const Shape foot = plate({{-0.08f, -0.08f}, {0.2f, -0.08f}, {0.19f, -0.015f}, {0.04f, 0.04f}, {-0.07f, 0.04f}},
                             _limb * 1.7f, boot);
    return onBoth(RightThigh, LeftThigh, thigh) + onBoth(RightShin, LeftShin, shin) + onBoth(RightFoot, LeftFoot, foot);
}

// The order counts: model numbers the pieces from Grade1 in this order, and posed shows the first.
List<Shape> Figure::grades() const {
    const Shape pouch = box({_chestWidth * 0.85f, -0.02f, _chestDepth * 0.75f}, {0.11f, 0.12f, 0.08f}, kLeather);
    const Shape strap =
        baldric(kLeather, 1.2f) + box({0.05f, 0.27f, _chestDepth * 1.12f}, {0.07f, 0.07f, 0.03f}, kBrass);
    const Shape pauldron = ball({0.02f, 0.02f, 0}, Vec3(1.7f, 1.35f, 1.7f) * _limb, kSteel, 8) +
                           cuff(-0.07f, 0.03f, _limb * 1.75f, kBrass);
    const Shape medal = ball({-0.09f, 0.3f, _chestDepth}, {0.06f, 0.06f, 0.035f}, kBrass, 8) +
                        ball({-0.09f, 0.3f, _chestDepth + 0.025f}, Vec3::one() * 0.03f, kTurquoise);
    return {on(Hips, pouch), on(Chest, strap), onBoth(RightArm, LeftArm, pauldron),
            on(Chest, medal) + onBoth(RightForearm, LeftForearm, cuff(-0.22f, 0.17f, _limb * 1.38f, kBrass)) +
                onBoth(RightShin, LeftShin, ball({0, 0, _limb * 0.7f}, Vec3::one() * _limb * 1.15f, kBrass))};
}

// Binding sets the bone of every face, so a shape passed here must belong to one bone as a whole.
// Looseness survives, as the transform changes positions only.
Shape Figure::on(Bone bone, const Shape& shape) const {
    return shape.transformed(boneToModel(_bones, bone)).boundTo(bone);
}

// Mirrors in the bone's own space, before placing, so `shape` is modelled for the right side and
// the left bone needs no separate version.
Shape Figure::onBoth(Bone right, Bone left, const Shape& shape) const {
    return on(right, shape) + on(left, shape.mirrored());
}

} // namespace tw::models
