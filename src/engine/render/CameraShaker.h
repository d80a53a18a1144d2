#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace tw {

/// One running shake. Its fields may be changed while it runs.
class CameraShakeInstance : public virtual Object {
public:
    CameraShakeInstance(float shakeMagnitude, float shakeRoughness, float fadeInTime);

    void startFadeOut(float fadeOutTime);
    bool isInactive() const { return _fadingOut && _strength <= 0; }

    float magnitude;
    /// How many times a second the direction changes.
    float roughness;
    /// Scene units and degrees on each axis, at a magnitude of 1.
    Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vec3 rotationInfluence = Vec3::one();
    bool deleteOnInactive = true;

private:
    friend class CameraShaker;

    /// The displacement on each axis, before the influences.
    Vec3 advance(float deltaTime);

    float _fadeTime;
    std::optional<float> _fadeOutAtFullStrength;
    bool _fadingOut = false;
    float _strength = 0;
    float _phase = 0;
};

/// Shakes its object round whatever pose others give it.
class CameraShaker : public Component {
    TW_CLASS(CameraShaker, Component);

public:
    /// Fades in, and goes on until its fade-out is started.
    Ptr<CameraShakeInstance> startShake(float magnitude, float roughness, float fadeInTime);
    /// Fades in and straight out again.
    Ptr<CameraShakeInstance> shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    const List<Ptr<CameraShakeInstance>>& shakes() const { return _shakes; }

protected:
    void whenDisabled() override { removeOffset(); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void lateUpdate() override;
    void removeOffset();

    List<Ptr<CameraShakeInstance>> _shakes;
    Pose _rest;
    std::optional<Pose> _shaken;
};

} // namespace tw
