/*
 * Plays one flash over a few curves. Enabling finds the image effects and a camera shaker, notes
 * the present bloom and calls Shoot, which clears the last flash, switches on a global shader
 * keyword and starts the shake. The frame updates then drive the tint and the bloom until the
 * longest curve is over and the component disables itself. Disabling runs Reset, which puts back
 * the noted bloom, so that must be noted before the first Shoot.
 */
#include "game/graphics/scenery/Lightning.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/scene/SceneObjects.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/effects/ImageEffects.h"

namespace tw {

namespace {

constexpr const char* kKeyword = "LIGHTNING";

} // namespace

TW_FIELDS(Lightning, ColorCurve, BloomTresholdCurve, BloomIntensityCurve, LightningColor, LightningBloomTreshold,
          LightningBloomIntensity, ShakeMagnitude, ShakeRoughness, ShakeFadeIn, ShakeFadeOut, ShakePositionInfluence,
          ShakeRotationInfluence, Shoot);

void Lightning::whenEnabled() {
    _imageEffects = SceneObjects::ImageEffects::instance();
    if (!_imageEffects) {
        setEnabled(false);
        return;
    }
    // Without a camera no shaker is found, and the flash runs without a shake.
    findShaker();
    _startBloomTreshold = _imageEffects->bloom.treshold;
    _startBloomIntensity = _imageEffects->bloom.intensity;
    Shoot();
}

void Lightning::findShaker() {
    // Post-effects that the quality level switched off never looked for their camera.
    const Ref<Camera> camera = _imageEffects->MainCamera ? _imageEffects->MainCamera : Camera::main();
    _shaker = camera ? camera->getComponentInParent<CameraShaker>() : nullptr;
    if (camera && !_shaker) {
        const Ref<SceneObject> helper = SceneObject::create("Camera Shake Helper", camera->object()->parent());
        if (!helper->parent()) {
            camera->object()->scene()->adopt(helper);
        }
        // The helper goes between the camera and its former parent and takes over the camera's
        // local pose, so it stands just where the camera stood.
        helper->transform()->setLocalPosition(camera->transform()->localPosition());
        helper->transform()->setLocalRotation(camera->transform()->localRotation());
        camera->object()->setParent(helper);
        _shaker = camera->object()->addComponent<CameraShaker>();
    }
}

void Lightning::Shoot() {
    if (!_imageEffects) {
        return;
    }
    // A call during a flash starts it over: the timer returns to 0 and the bloom to its noted
    // values.
    Reset();
    Shader::globals().enableKeyword(kKeyword);
    if (_shaker) {
        const auto shake = _shaker->shakeOnce(ShakeMagnitude, ShakeRoughness, ShakeFadeIn, ShakeFadeOut);
        shake->positionInfluence = ShakePositionInfluence;
        shake->rotationInfluence = ShakeRotationInfluence;
    }
}

void Lightning::frameUpdate() {
    _lightningTimer += Time::deltaTime();
    // The longest curve decides: with 0.5, 0.8 and 0.3 seconds, the flash ends at the first frame
    // past 0.8.
    const float length =
        std::max({ColorCurve.duration(), BloomTresholdCurve.duration(), BloomIntensityCurve.duration()});
    if (!_imageEffects || _lightningTimer > length) {
        setEnabled(false);
        return;
    }
    // The curve's value replaces the alpha of LightningColor, so an alpha set there has no effect.
    Shader::globals().setColor(ShaderCachedProperties::_LightningColor,
                               LightningColor.withAlpha(ColorCurve.evaluate(_lightningTimer)));
    BloomSettings& bloom = _imageEffects->bloom;
    // Blends from the noted value, not the current one, so frames do not add up: from 1 towards
    // 2.5, a curve value of 0.5 gives 1.75.
    bloom.treshold =
        math::lerp(_startBloomTreshold, LightningBloomTreshold, BloomTresholdCurve.evaluate(_lightningTimer));
    bloom.intensity =
        math::lerp(_startBloomIntensity, LightningBloomIntensity, BloomIntensityCurve.evaluate(_lightningTimer));
}

void Lightning::Reset() {
    _lightningTimer = 0;
    Shader::globals().disableKeyword(kKeyword);
    if (_imageEffects) {
        _imageEffects->bloom.treshold = _startBloomTreshold;
        _imageEffects->bloom.intensity = _startBloomIntensity;
    }
}

} // namespace tw
