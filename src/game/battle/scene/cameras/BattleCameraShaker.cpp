/*
 * Drives one shake through the `CameraShaker` of the same object, which stays disabled until a
 * shake starts. Each start keeps the new shake's handle in `_shake`; frame updates write changed
 * settings to it, and `stopShake` fades it out through it.
 */
#include "game/battle/scene/cameras/BattleCameraShaker.h"

#include "base/Fields.h"
#include "engine/render/CameraShaker.h"
#include "game/graphics/VisualRandom.h"

namespace tw {
namespace {

// An influence of 0.4 lands between 0.2 and 0.6; an axis at 0 stays still.
float randomizeAxis(float value) {
    return visualRandom().range(0.5f * value, 1.5f * value);
}

Vec3 randomized(Vec3 influence) {
    return {randomizeAxis(influence.x), randomizeAxis(influence.y), randomizeAxis(influence.z)};
}

} // namespace

TW_FIELDS(BattleCameraShaker, shakeOnStart, updateParameters, magnitude, roughness, positionInfluence,
          rotationInfluence, fadeInTime, fadeOutTime);

BattleCameraShaker::BattleCameraShaker() = default;
BattleCameraShaker::~BattleCameraShaker() = default;

void BattleCameraShaker::whenCreated() {
    _shaker = object()->getOrAddComponent<CameraShaker>();
    _shaker->setEnabled(false);
}

void BattleCameraShaker::whenStarted() {
    if (shakeOnStart) {
        startShake();
    }
}

void BattleCameraShaker::startShakeRandom() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating two arguments
    // open and the random draws would then have no fixed order.
    const Vec3 position = randomized(positionInfluence);
    startShakeInner(position, randomized(rotationInfluence));
}

void BattleCameraShaker::stopShake() {
    if (_shake) {
        _shake->deleteOnInactive = true;
        _shake->startFadeOut(fadeOutTime);
    }
}

void BattleCameraShaker::frameUpdate() {
    // This also replaces influences drawn by `startShakeRandom` with the plain settings.
    if (updateParameters && _shake) {
        _shake->magnitude = magnitude;
        _shake->roughness = roughness;
        _shake->positionInfluence = positionInfluence;
        _shake->rotationInfluence = rotationInfluence;
    }
}

void BattleCameraShaker::startShakeInner(Vec3 position, Vec3 rotation) {
    _shaker->setEnabled(true);
    _shake = _shaker->startShake(magnitude, roughness, fadeInTime);
    _shake->positionInfluence = position;
    _shake->rotationInfluence = rotation;
}

} // namespace tw
