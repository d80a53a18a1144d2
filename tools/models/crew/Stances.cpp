/*
 * Bakes the animation clips for each way of fighting. A `Stance` holds three key poses, guard,
 * wind-up and strike, built by `ready`, `lunge` and their helpers. `clipsOf` derives a set of
 * clips from them: `attacks`, `reactions` and `flourishes` make variants of the poses and pass
 * them to `keyed`, which eases between timed poses, or to `looped`, which follows a formula round
 * a circle. Both end in `bake`, where `posedBones` turns each sampled pose into joint rotations.
 * The variants are copies, so the stance itself stays as it was.
 */
#include "models/crew/Stances.h"

namespace tw::models {
namespace {

constexpr float kKeysPerSecond = 30;

constexpr Grip kLeftOnGuard{{-0.36f, 1.0f, 0.16f}, {0, -20, 0}};
constexpr Grip kLeftFlungBack{{-0.5f, 1.05f, -0.15f}, {20, -70, 0}};
constexpr Grip kLeftOnHip{{-0.3f, 0.9f, 0.02f}, {20, 0, 0}};

// A reflection in the plane x = 0: sideways position, yaw and roll change sign, while pitch stays.
Grip mirrored(Grip grip) {
    return {{-grip.position.x, grip.position.y, grip.position.z}, {grip.aim.x, -grip.aim.y, -grip.aim.z}};
}

/// Knees bent, left foot ahead; a positive twist draws the right shoulder back.
Pose ready(Grip right, Grip left, float twist, float lean = 4) {
    // The hips take 0.4 of the twist and the chest, which hangs from them, adds 0.6, so the
    // shoulders get all of it: 42 is split into 16.8 and 25.2.
    return {.right = right,
            .left = left,
            .hipsOffset = {0, -0.06f, 0},
            .hipsTurn = {0, twist * 0.4f, 0},
            .chestTurn = {lean, twist * 0.6f, 0},
            .rightFoot = {0.2f, 0, -0.14f},
            .leftFoot = {-0.18f, 0, 0.16f}};
}

Pose lunge(Grip right, Grip left, float twist) {
    Pose pose = ready(right, left, twist, 20);
    pose.hipsOffset = {0, -0.17f, 0.24f};
    pose.leftFoot.z = 0.56f;
    pose.headTurn.x = 6;
    return pose;
}

/// The second hand on the same shaft, `distance` further along it.
Grip along(Grip first, float distance) {
    // A negative `distance` puts the hand behind the first. With no turn, (0.14, 1.3, 0.16) and
    // 0.34 give (0.14, 1.3, 0.5).
    return {first.position + Quat::euler(first.aim) * Vec3::forward() * distance, first.aim};
}

Stance twoHanded(std::string name, Grip guard, Grip windUp, Grip strike, float spacing, float twist) {
    return {std::move(name), ready(guard, along(guard, spacing), twist),
            ready(windUp, along(windUp, spacing), twist + 22, -8), lunge(strike, along(strike, spacing), twist - 28)};
}

/// A shot: from the guard to the aim, then the kick.
Stance shooting(std::string name, Pose guard, Pose aim, Vec3 kick, bool bothKick) {
    Pose fired = aim;
    fired.hipsOffset.z -= 0.05f;
    fired.chestTurn.x -= 7;
    // A hand thrown up also tips its weapon up, as negative pitch is upwards: a kick of 0.14 turns
    // it by 30.8 degrees. The bow's kick has no height, so nothing tips.
    fired.right = {aim.right.position + kick, aim.right.aim - Vec3(kick.y * 220, 0, 0)};
    if (bothKick) {
        fired.left = {aim.left.position + kick, aim.left.aim - Vec3(kick.y * 220, 0, 0)};
    }
    return {std::move(name), guard, aim, fired, true};
}

List<Stance> meleeStances() {
    const Grip held{{0.36f, 1.0f, 0.28f}, {-42, 8, 0}};
    // A pitch of -140 is 50 degrees past straight up, so the weapon points backwards over the
    // shoulder.
    const Grip raised{{0.44f, 1.66f, -0.14f}, {-140, -12, 0}};
    const Grip swung{{0.06f, 0.98f, 0.92f}, {14, -14, 0}};
    const Grip shield{{-0.24f, 1.05f, 0.36f}, {0, -12, 0}};
    const Grip fist{{0.22f, 1.2f, 0.3f}, {-60, 0, 0}};
    return {
        {"blade", ready(held, kLeftOnGuard, 8), ready(raised, kLeftOnGuard, 42, -10),
         lunge(swung, kLeftFlungBack, -34)},
        {"twin", ready(held, mirrored(held), 0), ready(raised, mirrored(raised), 0, -14),
         lunge(swung, mirrored(swung), 0)},
        {"shield", ready(held, shield, 14), ready(raised, shield, 42, -10),
         lunge(swung, {{-0.42f, 1, 0.3f}, {0, -50, 0}}, -30)},
        {"fists", ready(fist, mirrored(fist), 12), ready({{0.42f, 1.2f, -0.2f}, {-60, 0, 0}}, mirrored(fist), 48, -6),
         lunge({{0.05f, 1.22f, 1.05f}, {-80, 0, 0}}, mirrored(fist), -42)},
        twoHanded("heavy", {{0.16f, 1.02f, 0.32f}, {-56, 42, 0}}, {{0.26f, 1.62f, 0.02f}, {-140, -20, 0}},
                  {{0.02f, 0.88f, 0.82f}, {16, 0, 0}}, -0.15f, 14),
        twoHanded("pole", {{0.28f, 0.92f, 0.06f}, {-36, -44, 0}}, {{0.32f, 1.06f, -0.26f}, {-6, -14, 0}},
                  {{0.12f, 1.02f, 0.58f}, {-4, -5, 0}}, 0.36f, 34),
    };
}

List<Stance> rangedStances() {
    const Grip upright{{0.36f, 1.18f, 0.26f}, {-64, 10, 0}};
    const Grip levelled{{0.2f, 1.3f, 0.66f}, {0, 0, 0}};
    const Grip ported{{0.24f, 0.96f, 0.16f}, {-34, -56, 0}};
    const Grip shouldered{{0.14f, 1.3f, 0.16f}, {0, 0, 0}};
    const Grip bowLowered{{-0.3f, 0.98f, 0.3f}, {24, -10, 0}};
    const Grip bowRaised{{-0.02f, 1.34f, 0.7f}, {0, 0, -8}};
    // Hand positions do not turn with the body, so the twist decides what an arm can reach. For
    // "pistol" the hand aims from z 0.66 and the arm is 0.58 long: the -36 brings the right
    // shoulder about 0.15 forward, which leaves about 0.51 to span.
    return {
        shooting("pistol", ready(upright, kLeftOnHip, 0), ready(levelled, kLeftOnHip, -36, 0), {0, 0.14f, -0.1f},
                 false),
        shooting("pistols", ready(upright, mirrored(upright), 0), ready(levelled, mirrored(levelled), 0),
                 {0, 0.14f, -0.16f}, true),
        shooting("musket", ready(ported, along(ported, 0.38f), 22), ready(shouldered, along(shouldered, 0.34f), 46),
                 {0, 0.04f, -0.09f}, true),
        shooting("bow", ready(mirrored(kLeftOnGuard), bowLowered, 18),
                 ready({{0.14f, 1.36f, 0.1f}, {}}, bowRaised, 62, 0), {0.16f, 0, -0.24f}, false),
    };
}

/// Moves the hips and takes the hands along.
Pose shifted(Pose pose, Vec3 offset) {
    // The feet stay where they are, so the knees take up the change; `carried` is for lifting them
    // off the ground as well.
    pose.hipsOffset += offset;
    pose.right.position += offset;
    pose.left.position += offset;
    return pose;
}

Pose tilted(Pose pose, Vec3 chest, Vec3 head) {
    // Hands keep their place and the head its direction when the chest tilts, so a head that
    // should follow needs a turn of its own.
    pose.chestTurn += chest;
    pose.headTurn += head;
    return pose;
}

Pose withHands(Pose pose, Grip right) {
    pose.right = right;
    pose.left = mirrored(right);
    return pose;
}

Pose carried(Pose pose, Vec3 offset, Vec3 turn = {}) {
    // Overwrites an earlier offset and turn instead of adding to them.
    pose.bodyOffset = offset;
    pose.bodyTurn = turn;
    return pose;
}

struct Key {
    float time;
    Pose pose;
};

using Motion = std::function<Pose(float time)>;

Clip bake(std::string name, float length, const Motion& motion) {
    Clip clip{std::move(name), length, {}};
    // The hips must come first: `tracks[0]` alone gets positions, as the other joints keep their
    // distances to their parents.
    for (const int bone : {Hips, Chest, Head, RightArm, RightForearm, RightHand, LeftArm, LeftForearm, LeftHand,
                           RightThigh, RightShin, RightFoot, LeftThigh, LeftShin, LeftFoot}) {
        clip.tracks.push_back({bone});
    }
    // Both ends are sampled: one second gives 30 steps and 31 keys. `length` must be above zero,
    // or the time below is divided by zero steps.
    const int steps = static_cast<int>(std::ceil(length * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const List<Node> bones = posedBones(motion(length * step / steps));
        clip.tracks[0].positions.push_back(bones[Hips].position);
        for (Track& track : clip.tracks) {
            track.rotations.push_back(bones[track.node].rotation);
        }
    }
    return clip;
}

Clip keyed(std::string name, const List<Key>& keys) {
    return bake(std::move(name), keys.back().time, [&](float time) {
        // The tolerance lets the last sample match the last key despite rounding. `max` gives time
        // 0 the first pair, so `keys` needs at least two entries, in rising order of time.
        const int next = std::max(1, keys.findIndex([&](const Key& key) { return key.time >= time - 1e-4f; }));
        const float t = math::inverseLerp(keys[next - 1].time, keys[next].time, time);
        // Eases in and out, so the motion comes to rest at each key: a quarter of the time covers
        // only 0.156 of the way.
        return Pose::mix(keys[next - 1].pose, keys[next].pose, t * t * (3 - 2 * t));
    });
}

/// `motion` gets the angle of one turn of the loop.
Clip looped(std::string name, float length, const std::function<Pose(float angle)>& motion) {
    // The first and last samples are the same moment of the loop, so `motion` should use only
    // whole multiples of `angle`, or the clip jumps where it restarts.
    return bake(std::move(name), length, [&](float time) { return motion(2 * math::kPi * time / length); });
}

Clip breathing(std::string name, const Pose& pose) {
    return looped(std::move(name), 2.4f, [&](float angle) {
        const float breath = std::sin(angle);
        return tilted(shifted(pose, {0, 0.016f * breath, 0}), {-2 * breath, 0, 0}, {breath, 4 * std::cos(angle), 0});
    });
}

Pose running(const Pose& guard, float angle) {
    Pose pose =
        tilted(shifted(guard, {0, -0.03f + 0.035f * std::cos(2 * angle), 0.06f}), {14, -8 * std::sin(angle), 0}, {});
    // The foot is lifted only while the cosine is positive, which is while it swings forward; on
    // the ground it slides back. The left foot does the same half a turn later.
    pose.rightFoot = {0.12f, 0.26f * std::max(0.0f, std::cos(angle)), 0.38f * std::sin(angle)};
    pose.leftFoot = {-0.12f, 0.26f * std::max(0.0f, -std::cos(angle)), -0.38f * std::sin(angle)};
    return pose;
}

List<Clip> attacks(const Stance& stance) {
    const auto& [name, guard, windUp, strike, ranged] = stance;
    const Pose crouch = tilted(shifted(guard, {0, -0.2f, 0}), {14, 0, 0}, {});
    // In the special the body spins once, and the later keys keep a turn of 360, which looks like
    // 0, because mixing back to 0 would unwind the spin.
    if (ranged) {
        return {
            keyed("attack", {{0, guard}, {0.28f, windUp}, {0.44f, windUp}, {0.5f, strike}, {0.7f, windUp}, {1, guard}}),
            keyed("special", {{0, guard},
                              {0.25f, crouch},
                              {0.5f, carried(windUp, {0, 0.5f, 0}, {0, 180, 0})},
                              {0.75f, carried(windUp, {}, {0, 360, 0})},
                              {0.99f, carried(windUp, {}, {0, 360, 0})},
                              {1.06f, carried(strike, {0, 0, -0.2f}, {0, 360, 0})},
                              {1.6f, carried(guard, {}, {0, 360, 0})}})};
    }
    // Repeating a key holds its pose, here the strike from 0.46 to 0.66. The special leaps with
    // `carried`, so the feet leave the ground, and lands with `shifted`, so the knees absorb it.
    return {keyed("attack", {{0, guard}, {0.3f, windUp}, {0.46f, strike}, {0.66f, strike}, {1, guard}}),
            keyed("special", {{0, guard},
                              {0.35f, crouch},
                              {0.72f, carried(windUp, {0, 0.85f, 0.1f})},
                              {0.86f, carried(windUp, {0, 0.8f, 0.2f})},
                              {1, shifted(strike, {0, -0.1f, 0})},
                              {1.25f, strike},
                              {1.6f, guard}})};
}

List<Clip> reactions(const Pose& guard) {
    const Grip flung{{0.62f, 1.3f, 0.05f}, {-50, 60, 0}};
    const Pose struck = tilted(shifted(guard, {0, -0.04f, -0.16f}), {-26, 10, 6}, {-26, 0, 10});
    const Pose ducked = carried(tilted(shifted(guard, {0, -0.16f, 0}), {0, 0, -18}, {0, 0, -10}), {0.6f, 0, -0.35f});
    const Pose braced = withHands(shifted(guard, {0, -0.08f, -0.1f}), {{0.16f, 1.3f, 0.26f}, {-40, -70, 0}});
    const Pose slack = withHands(guard, {{0.36f, 0.76f, 0.14f}, {24, 14, 0}});
    const Pose toppling = carried(withHands(struck, flung), {0, 0.3f, -0.1f}, {-48, 0, 0});
    // Starts from a plain `Pose`, not from the guard, so the fall ends alike for every stance and
    // "dead" continues from its last frame without a jump. Tipping by -90 brings the hips down to
    // height 0, and the offset lifts them to 0.17.
    const Pose lying = carried(tilted(withHands({}, {{0.72f, 1.2f, -0.06f}, {-70, 90, 0}}), {}, {0, 34, 0}),
                               {0, 0.17f, 0.2f}, {-90, 0, 0});
    return {
        keyed("hit", {{0, guard}, {0.08f, struck}, {0.26f, struck}, {0.6f, guard}}),
        keyed("dodge", {{0, guard}, {0.16f, ducked}, {0.45f, ducked}, {0.8f, guard}}),
        keyed("block", {{0, guard}, {0.12f, braced}, {0.42f, braced}, {0.7f, guard}}),
        keyed("fall", {{0, guard},
                       {0.08f, struck},
                       {0.38f, toppling},
                       {0.62f, lying},
                       {0.74f, carried(lying, {0, 0.24f, 0.16f}, {-86, 0, 0})},
                       {0.88f, lying},
                       {1.2f, lying}}),
        keyed("dead", {{0, lying}, {0.1f, lying}}),
        looped("stun", 1.6f,
               [&](float angle) {
                   const Vec3 sway(std::cos(angle), 0, std::sin(angle));
                   return tilted(shifted(slack, sway * 0.04f), sway * 9 + Vec3(12, 0, 0), sway * 16 + Vec3(14, 0, 0));
               }),
    };
}

List<Clip> flourishes(const Pose& guard) {
    Pose triumphant = tilted(guard, {-10, 0, 0}, {-14, 0, 0});
    triumphant.right = {{0.46f, 1.85f, 0.12f}, {-80, 20, 0}};
    triumphant.left = kLeftOnHip;
    Pose kneeling = tilted(withHands(guard, {{0.3f, 0.5f, 0.36f}, {10, 10, 0}}), {28, 0, 0}, {42, 0, 0});
    kneeling.hipsOffset.y = -0.4f;
    kneeling.rightFoot = {0.14f, 0.06f, -0.42f};
    kneeling.leftFoot.z = 0.34f;
    return {
        keyed("pose", {{0, shifted(guard, {0, -0.2f, 0})}, {0.4f, triumphant}, {1, triumphant}, {1.5f, guard}}),
        looped("cheer", 1,
               [&](float angle) {
                   // The upper half of the sine is a jump with both feet off the ground; the lower
                   // half, in the last line, is a dip of the hips with the feet planted.
                   Pose pose = carried(triumphant, {0, 0.14f * std::max(0.0f, std::sin(angle)), 0});
                   pose.right.position.y += 0.12f * (std::sin(angle) - 1);
                   return shifted(pose, {0, 0.06f * std::min(0.0f, std::sin(angle)), 0});
               }),
        breathing("kneel", kneeling),
        looped("talk", 2.4f,
               [&](float angle) {
                   Pose pose =
                       tilted(guard, {0, 5 * std::sin(angle), 0}, {4 * std::sin(3 * angle), 0, 4 * std::sin(angle)});
                   pose.left = {{-0.38f - 0.08f * std::sin(angle), 1.1f + 0.06f * std::sin(2 * angle), 0.3f},
                                {-20, -30, 0}};
                   return pose;
               }),
    };
}

} // namespace

const List<Stance>& stances() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const List<Stance> all = [] {
        List<Stance> list = meleeStances();
        list.append(rangedStances());
        return list;
    }();
    return all;
}

ModelFile clipsOf(const Stance& stance) {
    // Tracks name their bones by index, so the file needs the same bone order that `bake` posed.
    // Both use a girth of 1.
    ModelFile file{restingBones()};
    file.clips = {breathing("idle", stance.guard),
                  looped("run", 0.6f, [&](float angle) { return running(stance.guard, angle); })};
    file.clips.append(attacks(stance));
    file.clips.append(reactions(stance.guard));
    file.clips.append(flourishes(stance.guard));
    return file;
}

} // namespace tw::models
