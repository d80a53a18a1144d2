#include "game/ships/sailing/ShipAgent.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {
namespace {

/// The share of `StopDistance` within which the ship is at its destination.
constexpr float kArrivedShare = 0.2f;
constexpr float kSpeedRecoveryEachFrame = 0.1f;

} // namespace

TW_FIELDS(ShipAgent, RandomAngle, RandomRadiusMinMax, StopProbability, RandomStopDurationMinMax, StopDistance,
          shipEnabled);

Ref<NavMeshAgent> ShipAgent::agent() const {
    return getComponent<NavMeshAgent>();
}

void ShipAgent::raiseSails(bool raised) {
    if (SailController) {
        SailController->IsSailsRaised = raised;
    }
}

bool ShipAgent::sailsAreFull() const {
    return !SailController || SailController->IsSailsFullRaised();
}

// Let go while in a stop at a destination or while parked, the sails are furled rather than left as they were. Both
// end the same: a ship in a stop furls its sails itself every frame of the stop, and the pool furls a parked ship when
// it parks it, so no raised sail is ever left on a ship that does not sail; writing it here keeps that true for any
// other holder too.
void ShipAgent::setShipStopped(bool stopped) {
    _shipStopped = stopped;
    agent()->isStopped = stopped;
    raiseSails(!stopped && !_isStopped && shipEnabled);
}

void ShipAgent::setDestination(Vec3 destination) {
    _destination = destination;
    agent()->setDestination(destination);
}

// Our navigation agent never looks for a path again unasked, so there is no automatic re-pathing to switch off.
void ShipAgent::whenStarted() {
    _ocean = SceneObject::findOfType<PlaneOcean>();
    if (_ocean && agent() && Buoyancy) {
        _defaultSpeed = agent()->speed;
    } else {
        setEnabled(false);
    }
    raiseSails(_destination != Vec3() && !_shipStopped);
}

void ShipAgent::lateUpdate() {
    if (!shipEnabled || _shipStopped) {
        return;
    }
    const float distance = Vec3::distance(transform()->position(), agent()->destination());
    if (distance < StopDistance) {
        arrive(distance);
    } else if (sailsAreFull()) {
        agent()->speed = math::lerp(agent()->speed, _defaultSpeed, kSpeedRecoveryEachFrame);
    }
    if (Buoyancy) {
        Buoyancy->TargetYaw = transform()->eulerAngles().y;
        Buoyancy->TargetOceanPos = transform()->position().xz();
    }
}

void ShipAgent::arrive(float distance) {
    if (!std::exchange(_isDiceRolled, true)) {
        _isStopped = visualRandom().nextFloat() <= StopProbability;
        if (_isStopped) {
            _stopSecondsLeft = visualRandom().range(RandomStopDurationMinMax.x, RandomStopDurationMinMax.y);
        }
    }
    if (_isStopped) {
        raiseSails(false);
        agent()->speed = math::lerp(0, _defaultSpeed, distance / StopDistance);
    }
    if (distance >= kArrivedShare * StopDistance) {
        return;
    }
    waitOrDepart();
    if (!_isDestinationReached && onDestinationReached) {
        _isDestinationReached = true;
        onDestinationReached(Ref<ShipAgent>(this));
    }
}

void ShipAgent::waitOrDepart() {
    if (_isStopped) {
        _stopSecondsLeft -= Time::deltaTime();
        _isStopped = _stopSecondsLeft >= 0;
        return;
    }
    raiseSails(true);
    if (sailsAreFull()) {
        setDestination(GenerateNewDestination());
        _isDiceRolled = false;
        _isDestinationReached = false;
    }
}

Vec3 ShipAgent::GenerateNewDestination() {
    const Vec3 position = transform()->position();
    _destination = {};
    if (_ocean) {
        const Bounds& sea = _ocean->shoremapSettings.shoremapBounds;
        const Vec3 toCentre = _ocean->transform()->position() + sea.center - position;
        const float reach = sea.extents().length();
        const float outward = math::clamp01(toCentre.length() / reach);
        const float turn = visualRandom().range(outward * RandomAngle / 2, RandomAngle / 2);

        const Vec3 ahead = transform()->forward() * Vec3(1, 0, 1);
        const Vec3 left = Quat::euler(0, -turn, 0) * ahead;
        const Vec3 right = Quat::euler(0, turn, 0) * ahead;
        const bool goesLeft =
            outward > 0 ? Vec3::angle(left, toCentre) < Vec3::angle(right, toCentre) : visualRandom().next(2) == 0;
        const float farthest = std::min(RandomRadiusMinMax.y, reach - toCentre.length());
        _destination = position + (goesLeft ? left : right) * visualRandom().range(RandomRadiusMinMax.x, farthest);
    }
    return {_destination.x, position.y, _destination.z};
}

} // namespace tw
