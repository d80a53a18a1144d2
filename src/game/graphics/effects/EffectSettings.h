#pragma once

// The settings groups of `ImageEffects`: plain values, copied whole. A new one holds the defaults.

#include "base/Record.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"

namespace tw {

class Material;
class Texture;

struct BloomSettings {
    static BloomSettings defaultSettings() { return {}; }

    bool enabled = false;
    Color tint;
    float treshold = 0.33f;
    float intensity = 0.85f;
    bool isDirtyLenseEnabled = false;
    /// One is picked at random.
    List<std::string> dirtyLenseTexturePaths;
    float dirtyLensIntensity = 0.5f;
};
TW_STRUCT(BloomSettings);

/// Distances are fractions of the main camera's far clip distance. "CoC" is the circle of confusion, from 0 to 1.
struct DofSettings {
    static DofSettings defaultSettings() { return {}; }

    /// Puts the distances and the split points in order again. Each call corrects one changed distance and one changed
    /// split point, so the value that was changed gives way, not its neighbours.
    void Validate();

    bool enabled = false;
    bool ignoreGraphicsSettinsDof = false;
    bool near = false;
    bool middleBlur = true;
    float nearStart = 0;
    float nearEnd = 0.001f;
    float nearMaxCoC = 1;
    float farStart = 0.01f;
    float farEnd = 0.03f;
    float farMaxCoC = 1;
    /// The circles of confusion at which the small and the middle blur are whole.
    float d0 = 0.33f;
    float d1 = 0.66f;

private:
    static constexpr float kNeverValidated = std::numeric_limits<float>::quiet_NaN();

    float _prevNearStart = kNeverValidated;
    float _prevNearEnd = kNeverValidated;
    float _prevFarStart = kNeverValidated;
    float _prevFarEnd = kNeverValidated;
    float _prevD0 = kNeverValidated;
    float _prevD1 = kNeverValidated;
};
TW_STRUCT(DofSettings);

struct LUTSettings {
    static LUTSettings defaultSettings() { return {}; }

    bool enabled = false;
    Ptr<Texture> texture;
    float contribution = 1;
};
TW_STRUCT(LUTSettings);

struct CurvesSettings {
    static CurvesSettings defaultSettings() { return {}; }
    /// The identity.
    static AnimationCurve defaultCurve();
    bool operator==(const CurvesSettings&) const = default;

    AnimationCurve master = defaultCurve();
    AnimationCurve red = defaultCurve();
    AnimationCurve green = defaultCurve();
    AnimationCurve blue = defaultCurve();
};
TW_STRUCT(CurvesSettings);

struct ColorCorrectionSettings {
    static ColorCorrectionSettings defaultSettings() { return {}; }

    bool enabled = false;
    float saturation = 1;
    /// The master curve is not used.
    CurvesSettings curves;
};
TW_STRUCT(ColorCorrectionSettings);

/// The value is the lookup table's size for each colour channel.
enum class ColorGradingPrecision { Normal = 16, High = 32 };
TW_ENUM(ColorGradingPrecision);

struct ColorWheelsSettings {
    Color shadows;
    Color midtones;
    Color highlights;
};
TW_STRUCT(ColorWheelsSettings);

struct BasicsSettings {
    float temperatureShift = 0;
    float tint = 0;
    float hue = 0;
    float saturation = 1;
    float vibrance = 0;
    float value = 1;
    float contrast = 1;
    float gain = 1;
    float gamma = 1;
};
TW_STRUCT(BasicsSettings);

struct ChannelMixerSettings {
    /// The output's red, green and blue as mixes of the input's.
    List<Vec3> channels{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
TW_STRUCT(ChannelMixerSettings);

struct ColorGradingSettings {
    static ColorGradingSettings defaultSettings() { return {}; }

    bool enabled = false;
    ColorGradingPrecision precision = ColorGradingPrecision::Normal;
    ColorWheelsSettings colorWheels;
    BasicsSettings basics;
    ChannelMixerSettings channelMixer;
    CurvesSettings curves;
    bool useDithering = false;
};
TW_STRUCT(ColorGradingSettings);

/// Lengths are in the lens's own frame, which runs from -1 to 1.
struct WaterDropsSettings {
    static WaterDropsSettings defaultSettings() { return {}; }

    bool enabled = false;
    Ptr<Material> material;
    int maxCount = 10;
    float lifetime = 5;
    float speed = 0.4f;
    float spawnFreq = 1;
    Gradient lifetimeColor;
    float startWidth = 0.1f;
    float endWidth = 0;
    float sectionLength = 0.05f;
    float sectionLifetime = 1;
    float rotationFreq = 1;
    float preWarmLength = 0.2f;
    /// The largest turn from straight down, in degrees.
    float rotationAmp = 15;
};
TW_STRUCT(WaterDropsSettings);

} // namespace tw
