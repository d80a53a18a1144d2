#include "game/ships/battle/BattleShip.h"

#include "base/Fields.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {
namespace {

/// How far from the wanted point the navigation mesh is searched for water.
constexpr float kSampleDistance = 10;
/// Below this a ship that is arriving is sped up towards it, so that it does not crawl the last units.
constexpr float kLeastArrivingSpeed = 3;
constexpr float kTurnPerSecond = 0.5f;
// Shares of `stopDistance`.
constexpr float kStoppedShare = 0.1f;
constexpr float kFightingShare = 0.25f;

constexpr char kDesaturated[] = "SATURATE";

} // namespace

TW_FIELDS(BattleShip, stopDistance, battleEffect, shipID, lookTarget, isAttacker);

Ref<NavMeshAgent> BattleShip::agent() const {
    return getComponent<NavMeshAgent>();
}

// Until the controller places it, a ship of the pools waits out of sight.
void BattleShip::whenCreated() {
    _ocean = SceneObject::findOfType<PlaneOcean>();
    _buoyancy = getComponent<Buoyancy>();
    _sailsController = getComponent<ShipSailsController>();
    _animation = getComponent<ClipPlayer>();
    if (_ocean && agent() && _buoyancy && battleEffect) {
        setShipStopped(true);
        object()->setActive(false);
    }
}

void BattleShip::setShipStopped(bool stopped) {
    _shipStopped = stopped;
    if (_sailsController) {
        _sailsController->IsSailsRaised = !stopped;
    }
}

void BattleShip::setInitState(Vec3 position, Vec3 lookDirection) {
    _destination = position;
    transform()->setPosition(position);
    transform()->setRotation(Quat::lookRotation(lookDirection));
    followWithBuoyancy();
    _inBattleNow = true;
    setShipStopped(true);
}

void BattleShip::setDestination(Vec3 destination) {
    setShipStopped(false);
    _isBattleEnd = false;
    agent()->updateRotation = true;
    _destination = NavMesh::samplePosition(destination, kSampleDistance).value_or(destination);
    agent()->setDestination(_destination);
}

void BattleShip::setBattleEnd(bool isWinner, bool animate) {
    _inBattleNow = false;
    _isBattleEnd = true;
    if (!isWinner) {
        setAsLooser(animate);
    }
}

void BattleShip::setAsLooser(bool animate) {
    agent()->setEnabled(false);
    if (_buoyancy) {
        _buoyancy->setEnabled(false);
    }
    _isDestroing = true;
    if (animate && _animation) {
        _animation->play();
    } else {
        destroyComplete();
    }
}

void BattleShip::destroyComplete() {
    onDestroyed(Ref<BattleShip>(this));
}

// The renderers are found anew at each switch rather than kept: a player goes on or off line seldom, and a kept list
// would miss a part added to the ship after the first switch.
void BattleShip::setOnline(bool isOnline) {
    for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>(true)) {
        for (const Ptr<Material>& material : renderer->materials()) {
            material->setKeyword(kDesaturated, !isOnline);
        }
    }
}

void BattleShip::frameUpdate() {
    if (_inCloseRange) {
        const Vec3 towards = (lookTarget - transform()->position()).normalized();
        if (towards != Vec3()) {
            transform()->setRotation(
                Quat::slerp(transform()->rotation(), Quat::lookRotation(towards), kTurnPerSecond * Time::deltaTime()));
        }
    }
    if (_isDestroing && (!_animation || !_animation->isPlaying())) {
        destroyComplete();
    }
    if (battleEffect) {
        if (_inBattleNow && !battleEffect->isPlaying()) {
            battleEffect->play();
        } else if (!_inBattleNow && battleEffect->isPlaying()) {
            battleEffect->stop();
        }
    }
}

// Our navigation agent finds its path at once, as its destination is set, so it is never still computing one here:
// the agent's being there and enabled is the whole test.
void BattleShip::lateUpdate() {
    if (_shipStopped || _isDestroing || !agent() || !agent()->enabled()) {
        return;
    }
    const float distance = Vec3::distance(transform()->position(), agent()->destination());
    agent()->speed = distance / sailTime;
    if (distance < stopDistance) {
        _inCloseRange = true;
        agent()->updateRotation = false;
        agent()->speed =
            math::lerp(agent()->speed, std::max(agent()->speed, kLeastArrivingSpeed), 1 - distance / stopDistance);
        if (distance < kStoppedShare * stopDistance) {
            setShipStopped(true);
            onShipStopped(Ref<BattleShip>(this));
        }
    }
    if (distance < kFightingShare * stopDistance && !_isBattleEnd) {
        _inBattleNow = true;
    }
    followWithBuoyancy();
}

void BattleShip::followWithBuoyancy() {
    if (_buoyancy) {
        _buoyancy->TargetYaw = transform()->eulerAngles().y;
        _buoyancy->TargetOceanPos = transform()->position().xz();
    }
}

} // namespace tw
