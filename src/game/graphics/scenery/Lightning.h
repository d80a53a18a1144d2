#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class CameraShaker;
class ImageEffects;

/// One flash of lightning each time it is enabled: it tints the scene, raises the bloom, shakes the camera, and
/// switches itself off when its curves end.
class Lightning : public Component {
    TW_CLASS(Lightning, Component);

public:
    void Shoot();
    void Reset();

    /// Over seconds. The first is the tint's strength; the others lead from the bloom's own values to the ones below.
    AnimationCurve ColorCurve;
    AnimationCurve BloomTresholdCurve;
    AnimationCurve BloomIntensityCurve;
    Color LightningColor{1, 1, 1, 0};
    float LightningBloomTreshold = 2.5f;
    float LightningBloomIntensity = 2;
    float ShakeMagnitude = 1;
    float ShakeRoughness = 1;
    float ShakeFadeIn = 1;
    float ShakeFadeOut = 1;
    Vec3 ShakePositionInfluence{0.15f, 0.15f, 0.15f};
    Vec3 ShakeRotationInfluence = Vec3::one();

protected:
    void whenEnabled() override;
    void whenDisabled() override { Reset(); }

private:
    void frameUpdate() override;
    void findShaker();

    Ref<ImageEffects> _imageEffects;
    Ref<CameraShaker> _shaker;
    float _lightningTimer = 0;
    float _startBloomTreshold = 0;
    float _startBloomIntensity = 0;
};

} // namespace tw
