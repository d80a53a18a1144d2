#pragma once

#include "models/ModelFile.h"

namespace tw::models {

/// The bones that every crew member shares. `Pelvis` lies on the ground. `Stature` carries the hero's size, so that one
/// set of clips fits all; it is a bone of its own because a cutscene resets the scale of the parts that it borrows.
enum Bone {
    Pelvis,
    Stature,
    Hips,
    Chest,
    ChestMarker,
    Head,
    RightArm,
    RightForearm,
    RightHand,
    RightWeapon,
    LeftArm,
    LeftForearm,
    LeftHand,
    LeftWeapon,
    RightThigh,
    RightShin,
    RightFoot,
    LeftThigh,
    LeftShin,
    LeftFoot,
    BoneCount,
};

/// Where a hand is, and where its weapon points as pitch, yaw and roll (a pitch of -90 is straight up).
struct Grip {
    Vec3 position;
    Vec3 aim;
};

/// A posture, told by where the body's ends are in the model's space; elbows and knees follow.
struct Pose {
    Grip right;
    Grip left;
    Vec3 hipsOffset;
    Vec3 hipsTurn;
    Vec3 chestTurn;
    Vec3 headTurn;
    Vec3 rightFoot{0.16f, 0, 0};
    Vec3 leftFoot{-0.16f, 0, 0};
    /// Tips the whole figure about its heels (-90 lies on the back), then moves it.
    Vec3 bodyTurn;
    Vec3 bodyOffset;

    static Pose mix(const Pose& from, const Pose& to, float t);
};

/// The bones as nodes, with the arms hanging straight down.
List<Node> restingBones(float girth = 1);
List<Node> posedBones(const Pose& pose, float girth = 1);
/// From a bone's space into the model's.
Mat4 boneToModel(const List<Node>& bones, int bone);

} // namespace tw::models
