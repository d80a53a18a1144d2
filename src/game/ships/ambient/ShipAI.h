#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Buoyancy;
class NavMeshAgent;

/// Pushes a ship's buoyancy forward and turns it, easing its relative speeds towards the targets that `ShipAI` sets.
class ShipMovement : public Component {
    TW_CLASS(ShipMovement, Component);

    /// Units a second of the target's movement at relative speed 1.
    float linearAccelerationForce = 100;
    float accelerationLinearMod = 1;
    float accelerationAngularMod = 1;
    float speedLinearRel = 0;
    float speedAngularRel = 0;

    void setLinearSpeed(float target) { _speedLinearRelTo = target; }
    void setAngularSpeed(float target) { _speedAngularRelTo = target; }

    /// One step of `speed` towards `target`, settling at 0 (from any speed below it) and at 1.
    static float follow(float speed, float target, float step);

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void frameUpdate() override;

    float _speedLinearRelTo = 0;
    float _speedAngularRelTo = 0;
    Ref<Buoyancy> _buoyancy;
};

/// Plans an ambient ship's way with the navigation agent, which never moves the ship itself, and steers the ship's
/// movement along it; the ship follows its moving object.
class ShipAI : public Component {
    TW_CLASS(ShipAI, Component);

    /// Raised in every frame in which the agent has no path.
    Event<const Ref<ShipAI>&> onPathComplete;

    Ref<NavMeshAgent> navMeshAgent;
    Ref<ShipMovement> shipMovement;
    /// The relative forward speed asked of the movement while under way.
    float shipLinearSpeed = 0.3f;
    float shipAngularSpeed = 0.3f;

    void moveToPosition(Vec3 position);
    /// An invalid path counts as reachable; a partial one does not.
    bool isReachable(Vec3 position) const;
    Vec3 getDestination() const;
    void setPosition(Vec3 position);
    void setRotation(float yaw);

private:
    void lateUpdate() override;
};

} // namespace tw
