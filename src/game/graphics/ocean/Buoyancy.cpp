/*
 * Eases the object towards a target place and yaw that `Move` and `Rotate` shift, once a frame and
 * after the ordinary updates. Rocking and lean are laid over that pose. The smoothing velocities,
 * phases and lean carry over from frame to frame.
 */
#include "game/graphics/ocean/Buoyancy.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/graphics/quality/GraphicsSettings.h"

namespace tw {

namespace {

constexpr float kPhaseSpreadSeconds = 100;

/// The angle, in degrees, after one more step.
float rock(Buoyancy::Dusting& motion, float deltaTime) {
    // At 0.02 cycles a second one swing takes 50 seconds, and an amplitude of 0.1 radians peaks at
    // about 5.7 degrees.
    motion.Time += deltaTime * motion.Frequency;
    return std::sin(2 * math::kPi * motion.Time) * motion.Amplitude * math::kRadToDeg;
}

} // namespace

TW_STRUCT_FIELDS(Buoyancy::Dusting, Time, Amplitude, Frequency);
TW_FIELDS(Buoyancy, Spread, Offset, SmoothTimePos, SmoothTimeAngular, Pitching, Rolling, LocalRollMultiplier);

void Buoyancy::Move(float accel) {
    TargetOceanPos += transform()->forward().xz().normalized() * accel;
}

void Buoyancy::Rotate(float angularAccel) {
    // The remainder keeps its sign, so 350 + 20 gives 10 and -350 - 20 gives -10. `deltaAngle`
    // still sees a turn of 20 degrees across the wrap.
    TargetYaw = std::fmod(TargetYaw + angularAccel, 360.0f);
}

void Buoyancy::whenStarted() {
    _ocean = SceneObject::findOfType<PlaneOcean>();
    TargetOceanPos = transform()->position().xz();
    TargetYaw = _prevYaw = transform()->eulerAngles().y;
    for (Dusting* motion : {&Pitching, &Rolling}) {
        // A random phase keeps several floating objects from rocking in step.
        motion->Time = visualRandom().nextFloat() * motion->Frequency * kPhaseSpreadSeconds;
    }
}

void Buoyancy::lateUpdate() {
    if (!_ocean || Time::timeScale() <= GraphicsSettings::TimeScaleUIMode) {
        return;
    }
    const float step = Time::deltaTime();
    Transform& own = *transform();
    const Vec3 target(TargetOceanPos.x, _ocean->transform()->position().y + Offset, TargetOceanPos.y);
    own.setPosition(Vec3::smoothDamp(own.position(), target, _velocity, SmoothTimePos, step));

    const float yaw = math::smoothDampAngle(own.eulerAngles().y, TargetYaw, _angularVelocityX, SmoothTimeAngular, step);
    // This replaces the whole rotation, so the lean has to be added again after it in each frame.
    own.setEulerAngles({rock(Pitching, step), yaw, rock(Rolling, step)});

    // A turn of the target by 20 degrees adds 20 of lean at a multiplier of 1, which then eases
    // back to 0. Updating `_prevYaw` below makes each turn count once.
    _localRoll += math::deltaAngle(_prevYaw, TargetYaw) * LocalRollMultiplier;
    _localRoll = math::smoothDampAngle(_localRoll, 0, _angularVelocityZ, SmoothTimeAngular, step);
    own.rotate({0, 0, _localRoll});
    _prevYaw = TargetYaw;
}

} // namespace tw
