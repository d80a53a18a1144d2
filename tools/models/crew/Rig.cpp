/*
 * Builds the skeleton and turns a `Pose`, which says only where hands, feet and trunk go, into a
 * rotation for each joint. `posedBones` starts from `restingBones`, sets the trunk, solves each
 * arm and leg as a two-bone limb and finally tips the whole body. Parents must be turned before
 * their children, because a rotation in the model's space is made local by undoing the parent's.
 */
#include "models/crew/Rig.h"

namespace tw::models {
namespace {

// What is left below the shin at rest: 0.84 - 0.02 - 0.38 - 0.36 = 0.08, so a foot at height 0
// stands on the ground.
constexpr float kAnkleHeight = 0.08f;

Quat rotationInModel(const List<Node>& bones, int bone) {
    return bone < 0 ? Quat() : rotationInModel(bones, bones[bone].parent) * bones[bone].rotation;
}

void turnInModel(List<Node>& bones, int bone, Quat rotation) {
    bones[bone].rotation = rotationInModel(bones, bones[bone].parent).inverse() * rotation;
}

/// Points a hanging bone along `direction`, with its x along `hinge`.
Quat hangingAlong(Vec3 direction, Vec3 hinge) {
    return Quat::lookRotation(Vec3::cross(direction, hinge), -direction);
}

/// Bends the limb of three bones that starts at `root` so that it ends at `target`, the joint pointing at `pole`.
void reach(List<Node>& bones, int root, Vec3 target, Vec3 pole, bool isLeg) {
    const float upper = bones[root + 1].position.length();
    const float lower = bones[root + 2].position.length();
    const Vec3 start = boneToModel(bones, root).translation();
    const Vec3 along = (target - start).normalized();
    // The clamp avoids a division by zero and keeps a slight bend; a target out of reach is
    // pointed at, not touched.
    const float distance = math::clamp(Vec3::distance(start, target), 0.1f, (upper + lower) * 0.999f);
    // Law of cosines: how far along the line to the target the joint lies. A leg (0.38 and 0.36)
    // spanning 0.7 gives 0.36, and the joint then stands 0.12 off that line.
    const float toJoint = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 aside = Vec3::projectOnPlane(pole, along).normalized();
    const Vec3 joint = along * toJoint + aside * std::sqrt(std::max(0.0f, upper * upper - toJoint * toJoint));
    // Knees fold forward and elbows back, so the order flips to keep the hinge towards +x for both
    // when the limb hangs down.
    const Vec3 hinge = isLeg ? Vec3::cross(aside, along) : Vec3::cross(along, aside);
    turnInModel(bones, root, hangingAlong(joint.normalized(), hinge));
    turnInModel(bones, root + 1, hangingAlong((along * distance - joint).normalized(), hinge));
}

void poseArm(List<Node>& bones, Bone arm, const Grip& grip, float side) {
    reach(bones, arm, grip.position, {side * 0.7f, -0.6f, -0.6f}, false);
    turnInModel(bones, arm + 2, Quat::euler(grip.aim));
}

void poseLeg(List<Node>& bones, Bone thigh, Vec3 foot, float side) {
    reach(bones, thigh, foot + Vec3::up() * kAnkleHeight, {side * 0.2f, 0, 1}, true);
    // A lifted foot dips its toes: 0.26 up gives a pitch of 36.4 degrees.
    turnInModel(bones, thigh + 2, Quat::euler(foot.y * 140, side * 14, 0));
}

} // namespace

Pose Pose::mix(const Pose& from, const Pose& to, float t) {
    Pose result;
    // Angles are mixed as plain numbers, so 0 to 360 is a full spin. A new field of `Pose` must be
    // listed here, or the result keeps its default.
    for (Vec3 Pose::*value : {&Pose::hipsOffset, &Pose::hipsTurn, &Pose::chestTurn, &Pose::headTurn, &Pose::rightFoot,
                              &Pose::leftFoot, &Pose::bodyTurn, &Pose::bodyOffset}) {
        result.*value = Vec3::lerp(from.*value, to.*value, t);
    }
    for (Grip Pose::*hand : {&Pose::right, &Pose::left}) {
        result.*hand = {Vec3::lerp((from.*hand).position, (to.*hand).position, t),
                        Vec3::lerp((from.*hand).aim, (to.*hand).aim, t)};
    }
    return result;
}

// The order of the `add` calls must match `Bone`; `reach` also counts on the three bones of a limb
// being neighbours.
List<Node> restingBones(float girth) {
    List<Node> bones;
    const auto add = [&](std::string name, int parent, Vec3 position) {
        bones.push_back({.name = std::move(name), .position = position, .parent = parent});
        return bones.count() - 1;
    };
    add("pelvis", -1, {});
    add("stature", Pelvis, {});
    add("hips", Stature, {0, 0.84f, 0});
    add("chest", Hips, {0, 0.1f, 0});
    // The game reads this bone's roll to tell an upright hero, whose clothes flutter, from a fallen one.
    bones[add("spine_1", Chest, {0, 0.24f, 0})].rotation = Quat::euler(0, 0, 270);
    add("head", Chest, {0, 0.48f, 0});
    for (const float side : {1.0f, -1.0f}) {
        const std::string prefix = side > 0 ? "r_" : "l_";
        const int arm = add(prefix + "arm", Chest, {side * (0.1f + 0.16f * girth), 0.38f, 0});
        const int hand = add(prefix + "hand", add(prefix + "forearm", arm, {0, -0.28f, 0}), {0, -0.3f, 0});
        add(prefix + "weapon", hand, {});
    }
    for (const float side : {1.0f, -1.0f}) {
        const std::string prefix = side > 0 ? "r_" : "l_";
        const int thigh = add(prefix + "thigh", Hips, {side * 0.11f, -0.02f, 0});
        add(prefix + "foot", add(prefix + "shin", thigh, {0, -0.38f, 0}), {0, -0.36f, 0});
    }
    return bones;
}

List<Node> posedBones(const Pose& pose, float girth) {
    List<Node> bones = restingBones(girth);
    bones[Hips].position += pose.hipsOffset;
    bones[Hips].rotation = Quat::euler(pose.hipsTurn);
    bones[Chest].rotation = Quat::euler(pose.chestTurn);
    turnInModel(bones, Head, Quat::euler(pose.headTurn));
    poseArm(bones, RightArm, pose.right, 1);
    poseArm(bones, LeftArm, pose.left, -1);
    poseLeg(bones, RightThigh, pose.rightFoot, 1);
    poseLeg(bones, LeftThigh, pose.leftFoot, -1);

    // Comes last: hand and foot targets are given for the upright body, and as all limbs descend
    // from the hips, turning these carries the whole figure.
    const Quat body = Quat::euler(pose.bodyTurn);
    bones[Hips].position = body * bones[Hips].position + pose.bodyOffset;
    bones[Hips].rotation = body * bones[Hips].rotation;
    return bones;
}

Mat4 boneToModel(const List<Node>& bones, int bone) {
    if (bone < 0) {
        return {};
    }
    return boneToModel(bones, bones[bone].parent) * Mat4::trs(bones[bone].position, bones[bone].rotation, Vec3::one());
}

} // namespace tw::models
