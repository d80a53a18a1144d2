/*
 * Each late update sums the displacements of the running shakes and lays them over the object's
 * local pose. The pose from before and the shaken one are both kept, so that the next update, or
 * disabling, can take the offset off again. Callers share ownership of a shake and may change it
 * or start its fade-out meanwhile.
 */
#include "engine/render/CameraShaker.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_TABLE(CameraShaker) {}

CameraShakeInstance::CameraShakeInstance(float shakeMagnitude, float shakeRoughness, float fadeInTime)
    : magnitude(shakeMagnitude), roughness(shakeRoughness), _fadeTime(fadeInTime) {}

void CameraShakeInstance::startFadeOut(float fadeOutTime) {
    _fadingOut = true;
    _fadeTime = fadeOutTime;
}

Vec3 CameraShakeInstance::advance(float deltaTime) {
    // A fade time of zero jumps the whole way at once. The time covers the full range: a
    // one-second fade-out begun at strength 0.5 ends after half a second.
    const float step = _fadeTime > 0 ? deltaTime / _fadeTime : 1;
    _strength = math::clamp01(_strength + (_fadingOut ? -step : step));
    if (_strength >= 1 && _fadeOutAtFullStrength && !_fadingOut) {
        startFadeOut(*_fadeOutAtFullStrength);
    }
    // Accumulated, so that changing the roughness alters the pace without a jump in the noise.
    _phase += deltaTime * roughness;
    const auto noise = [&](float lane) { return math::perlinNoise(_phase + lane, lane) - 0.5f; };
    return Vec3(noise(0.37f), noise(17.61f), noise(43.29f)) * (magnitude * _strength);
}

Ptr<CameraShakeInstance> CameraShaker::startShake(float magnitude, float roughness, float fadeInTime) {
    _shakes.push_back(make<CameraShakeInstance>(magnitude, roughness, fadeInTime));
    _shakes.back()->_phase = Time::time();
    return _shakes.back();
}

Ptr<CameraShakeInstance> CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime,
                                                 float fadeOutTime) {
    Ptr<CameraShakeInstance> shake = startShake(magnitude, roughness, fadeInTime);
    shake->_fadeOutAtFullStrength = fadeOutTime;
    return shake;
}

void CameraShaker::lateUpdate() {
    // Must precede the early return, or the last shake's offset would stay, and the reading of the
    // rest pose, or offsets would pile up.
    removeOffset();
    _shakes.removeIf([](const auto& shake) { return shake->deleteOnInactive && shake->isInactive(); });
    if (_shakes.empty()) {
        return;
    }
    Vec3 move;
    Vec3 turn;
    for (const Ptr<CameraShakeInstance>& shake : _shakes) {
        const Vec3 displacement = shake->advance(Time::deltaTime());
        move += displacement * shake->positionInfluence;
        turn += displacement * shake->rotationInfluence;
    }
    Transform& own = *transform();
    _rest = {own.localPosition(), own.localRotation()};
    own.setLocalPosition(_rest.position + _rest.rotation * move);
    own.rotate(turn);
    // Read back from the transform, because removeOffset tests for equality.
    _shaken = {own.localPosition(), own.localRotation()};
}

void CameraShaker::removeOffset() {
    // Emptied here, so a second call does nothing.
    const std::optional<Pose> shaken = std::exchange(_shaken, std::nullopt);
    // A pose that somebody else has set since carries no offset.
    if (shaken && transform()->localPosition() == shaken->position) {
        transform()->setLocalPosition(_rest.position);
    }
    if (shaken && transform()->localRotation() == shaken->rotation) {
        transform()->setLocalRotation(_rest.rotation);
    }
}

} // namespace tw
