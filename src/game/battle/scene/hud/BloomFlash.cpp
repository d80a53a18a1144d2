/*
 * Flashes the bloom by swinging its intensity and threshold to a peak and back. `flash` restores
 * the saved values, waits two frames and starts one named tween per setting; `setDefaultBloom`
 * cancels the wait or the tweens at whatever point they are.
 */
#include "game/battle/scene/hud/BloomFlash.h"

#include "base/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/core/scene/SceneObjects.h"
#include "game/graphics/effects/ImageEffects.h"

namespace tw {
namespace {

constexpr float kPeakIntensityFactor = 3.5f;
constexpr float kPeakTreshold = 0.02f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kFallSeconds = 0.3f;

} // namespace

TW_TABLE(BloomFlash) {}

void BloomFlash::init() {
    // Whatever is current here becomes the rest state, so call it only while no flash is running.
    _imageEffects = SceneObjects::ImageEffects::instance();
    if (_imageEffects) {
        _defaultBloomItensityValue = _imageEffects->bloom.intensity;
        _defaultBloomTresholdValue = _imageEffects->bloom.treshold;
    }
}

void BloomFlash::flash() {
    if (!_imageEffects) {
        init();
    }
    if (_imageEffects && isActiveAndEnabled()) {
        // A flash that started from the peak of another would never come down again.
        setDefaultBloom();
        startRoutine(runFlash());
    }
}

void BloomFlash::setDefaultBloom() {
    stopAllRoutines();
    Tweens::stop(object(), BloomItensityTweenName);
    Tweens::stop(object(), BloomTresholdTweenName);
    // Before the first flash nothing here has touched the bloom, so there is nothing to put back.
    if (_hasFlashed && _imageEffects) {
        _imageEffects->bloom.intensity = _defaultBloomItensityValue;
        _imageEffects->bloom.treshold = _defaultBloomTresholdValue;
    }
}

Routine BloomFlash::runFlash() {
    co_await nextFrame;
    co_await nextFrame;
    _hasFlashed = true;
    // An intensity of 0.8 rises to 2.8 in 0.1 seconds and falls back over 0.3.
    swing(BloomItensityTweenName, &BloomSettings::intensity, _imageEffects->bloom.intensity * kPeakIntensityFactor);
    swing(BloomTresholdTweenName, &BloomSettings::treshold, kPeakTreshold);
}

void BloomFlash::swing(const char* tweenName, float BloomSettings::*setting, float peak) {
    const float rest = _imageEffects->bloom.*setting;
    const Action<float> write =
        bind(_imageEffects, [effects = _imageEffects, setting](float value) { effects->bloom.*setting = value; });
    const auto fall = [this, tweenName, peak, rest, write] {
        // The fall reuses the name of the rise, so stopping that name ends either phase.
        Tweens::value(object(), peak, rest, write, {.name = tweenName, .time = kFallSeconds, .ignoreTimeScale = true});
    };
    Tweens::value(object(), rest, peak, write,
                  {.name = tweenName, .time = kRiseSeconds, .ignoreTimeScale = true, .onComplete = bind(this, fall)});
}

} // namespace tw
