#include "game/ships/ambient/ShipAI.h"

#include "base/Fields.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/ocean/Buoyancy.h"

namespace tw {
namespace {

constexpr float kSettled = 0.01f;
/// A ship that has all but stopped turns faster.
constexpr float kSlowSpeed = 0.1f;
constexpr float kSlowTurnFactor = 1.2f;

} // namespace

TW_FIELDS(ShipMovement, linearAccelerationForce, accelerationLinearMod, accelerationAngularMod, speedLinearRel,
          speedAngularRel);
TW_FIELDS(ShipAI, navMeshAgent, shipMovement, shipLinearSpeed, shipAngularSpeed);

float ShipMovement::follow(float speed, float target, float step) {
    const float next = math::lerp(speed, target, step);
    // A turn the other way is dropped at once when the ship is to stop turning.
    if (target == 0 && next < kSettled) {
        return 0;
    }
    return target == 1 && next > 1 - kSettled ? 1 : next;
}

// Our engine has no physics bodies, so there is none to take off the object: the buoyancy alone moves it.
void ShipMovement::whenCreated() {
    _buoyancy = getComponent<Buoyancy>();
}

// The buoyancy glides towards its targets, which start where the ship was put.
void ShipMovement::whenStarted() {
    if (_buoyancy) {
        _buoyancy->TargetOceanPos = transform()->position().xz();
        _buoyancy->TargetYaw = transform()->eulerAngles().y;
    }
}

void ShipMovement::frameUpdate() {
    const float seconds = Time::deltaTime();
    speedLinearRel = follow(speedLinearRel, _speedLinearRelTo, seconds * accelerationLinearMod);
    speedAngularRel = follow(speedAngularRel, _speedAngularRelTo, seconds * accelerationAngularMod);
    if (!_buoyancy) {
        return;
    }
    _buoyancy->Move(speedLinearRel * linearAccelerationForce * seconds);
    // The turn is per frame, not per second.
    _buoyancy->Rotate(-speedAngularRel * (speedLinearRel < kSlowSpeed ? kSlowTurnFactor : 1.0f));
}

void ShipAI::moveToPosition(Vec3 position) {
    navMeshAgent->resetPath();
    navMeshAgent->setPath(navMeshAgent->calculatePath(position));
    navMeshAgent->isStopped = true;
}

bool ShipAI::isReachable(Vec3 position) const {
    return navMeshAgent->calculatePath(position).status != NavMeshPathStatus::Partial;
}

Vec3 ShipAI::getDestination() const {
    return navMeshAgent->destination();
}

void ShipAI::setPosition(Vec3 position) {
    (shipMovement ? shipMovement->transform() : transform())->setPosition(position);
}

void ShipAI::setRotation(float yaw) {
    const Vec3 angles = transform()->eulerAngles();
    transform()->setEulerAngles({angles.x, yaw, angles.z});
}

void ShipAI::lateUpdate() {
    if (!navMeshAgent->hasPath()) {
        onPathComplete(Ref<ShipAI>(this));
        return;
    }
    const Vec3 position = transform()->position();
    if (Vec3::distance(position, navMeshAgent->destination()) < navMeshAgent->stoppingDistance) {
        navMeshAgent->resetPath();
        shipMovement->setLinearSpeed(0);
        shipMovement->setAngularSpeed(0);
    } else {
        const Vec3 towards = (navMeshAgent->steeringTarget() - position).normalized();
        const Vec3 turn = Vec3::cross(transform()->forward(), towards);
        shipMovement->setLinearSpeed(shipLinearSpeed);
        shipMovement->setAngularSpeed(-(turn.y * shipAngularSpeed));
    }
    transform()->setPosition(shipMovement->transform()->position());
    transform()->setRotation(shipMovement->transform()->rotation());
    navMeshAgent->transform()->setLocalPosition({});
    navMeshAgent->transform()->setLocalEulerAngles({});
}

} // namespace tw
