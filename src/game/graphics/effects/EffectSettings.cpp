/*
 * Lists the fields of the settings groups and keeps the distances of the depth of field in order.
 * DofSettings::Validate passes a value with the bounds set by its neighbours to correct, which
 * remembers the result, so that the next call can tell whether the value has been changed since.
 */
#include "game/graphics/effects/EffectSettings.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace tw {

namespace {

constexpr float kGap = 0.001f;

/// False when the value is as it was last time. Where the bounds cross, the upper one wins.
bool correct(float& value, float& previous, float low, float high) {
    // A previous value of NaN equals nothing, so the first check of a value always corrects it.
    if (value == previous) {
        return false;
    }
    previous = value = std::min(std::max(value, low), high);
    return true;
}

} // namespace

TW_ENUM_VALUES(ColorGradingPrecision, Normal, High);
TW_STRUCT_FIELDS(BloomSettings, enabled, tint, treshold, intensity, isDirtyLenseEnabled, dirtyLenseTexturePaths,
                 dirtyLensIntensity);
TW_STRUCT_FIELDS(DofSettings, enabled, ignoreGraphicsSettinsDof, near, middleBlur, nearStart, nearEnd, nearMaxCoC,
                 farStart, farEnd, farMaxCoC, d0, d1);
TW_STRUCT_FIELDS(LUTSettings, enabled, texture, contribution);
TW_STRUCT_FIELDS(CurvesSettings, master, red, green, blue);
TW_STRUCT_FIELDS(ColorCorrectionSettings, enabled, saturation, curves);
TW_STRUCT_FIELDS(ColorWheelsSettings, shadows, midtones, highlights);
TW_STRUCT_FIELDS(BasicsSettings, temperatureShift, tint, hue, saturation, vibrance, value, contrast, gain, gamma);
TW_STRUCT_FIELDS(ChannelMixerSettings, channels);
TW_STRUCT_FIELDS(ColorGradingSettings, enabled, precision, colorWheels, basics, channelMixer, curves, useDithering);
TW_STRUCT_FIELDS(WaterDropsSettings, enabled, material, maxCount, lifetime, speed, spawnFreq, lifetimeColor, startWidth,
                 endWidth, sectionLength, sectionLifetime, rotationFreq, preWarmLength, rotationAmp);

void DofSettings::Validate() {
    // With d1 at 0.66, a d0 of 0.9 becomes 0.659. d1 has its turn only when d0 is unchanged.
    if (!correct(d0, _prevD0, kGap, std::max(d1 - kGap, kGap))) {
        correct(d1, _prevD1, d0 + kGap, 0.999f);
    }
    // The chain stops at the first changed distance. As all four start out as never validated, the
    // first calls take them one at a time, nearStart first.
    if (!correct(nearStart, _prevNearStart, 0, nearEnd - kGap) &&
        !correct(nearEnd, _prevNearEnd, nearStart + kGap, farStart - kGap) &&
        !correct(farStart, _prevFarStart, nearEnd + kGap, farEnd - kGap)) {
        correct(farEnd, _prevFarEnd, farStart + kGap, 1);
    }
}

AnimationCurve CurvesSettings::defaultCurve() {
    // Slopes of 1 at both keys keep the line straight between them.
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

} // namespace tw
