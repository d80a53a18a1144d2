#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class PlaneOcean;

/// Floats its object: eases it towards a place and heading on the ocean, rocks it, and leans it into its turns.
class Buoyancy : public Component {
    TW_CLASS(Buoyancy, Component);

public:
    /// One rocking motion.
    struct Dusting {
        /// The phase, in cycles.
        float Time = 0;
        /// Radians.
        float Amplitude = 0.1f;
        /// Cycles a second.
        float Frequency = 0.02f;
    };

    /// Moves the target that far along the present heading.
    void Move(float accel);
    /// Turns the target by so many degrees.
    void Rotate(float angularAccel);

    Vec2 Spread = Vec2::one();
    /// The height above the water.
    float Offset = 0;
    float SmoothTimePos = 0.1f;
    float SmoothTimeAngular = 0.7f;
    /// World x and z.
    Vec2 TargetOceanPos;
    float TargetYaw = 0;
    Dusting Pitching;
    Dusting Rolling;
    /// Degrees of lean for each degree of turn.
    float LocalRollMultiplier = 1;

protected:
    void whenStarted() override;

private:
    void lateUpdate() override;

    Ref<PlaneOcean> _ocean;
    Vec3 _velocity;
    float _angularVelocityX = 0;
    float _angularVelocityZ = 0;
    float _prevYaw = 0;
    float _localRoll = 0;
};

TW_STRUCT(Buoyancy::Dusting);

} // namespace tw
