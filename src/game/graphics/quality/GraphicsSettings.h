#pragma once

#include "game/graphics/effects/ImageEffectsChoices.h"

namespace tw {

/// What each quality level switches on, as the packaged text "graphicsSettings" gives it. No field is marked as a
/// static or a dynamic setting, and there is no marker type with a flag for it: nothing would apply one or read it.
class GraphicsSettings : public Record {
    TW_RECORD(GraphicsSettings);

public:
    /// The time scale while a window pauses the game: not 0.
    static constexpr float TimeScaleUIMode = 0.001f;
    static constexpr float DefaultTimeScale = 1.0f;

    enum class GeneralDownsample { Native, Downsample2x2, Downsample4x4 };
    /// The value is the number of samples.
    enum class AntiAliasing { None = 1, Multisampling2x = 2, Multisampling4x = 4, Multisampling8x = 8 };
    enum class TargetFps { Fps30 = 30, Fps60 = 60 };
    enum class OceanRTSize { Full, Half };

    struct Data : Record {
        GraphicsSettings::GeneralDownsample GeneralDownsample = GraphicsSettings::GeneralDownsample::Native;
        AntiAliasing GeneralAntiAliasing = AntiAliasing::None;
        /// `Fps60` lets the frame rate rise while the screen is touched.
        TargetFps GeneralTargetFps = TargetFps::Fps30;
        int OceanReflectionLayerMask = -1;
        bool OceanReflectionOverride = false;
        GraphicsSettings::OceanRTSize OceanRTSize = GraphicsSettings::OceanRTSize::Half;
        bool PostProcessEnabled = true;
        EffectsDownsample ImageEffectsDownsample = EffectsDownsample::Downsample2x2;
        BlurFilter ImageEffectsBlurFilter = BlurFilter::Gaussian13x13;
        bool BloomEnabled = true;
        bool DoFEnabled = true;
        bool DoFENearMiddleBlurEnabled = true;
        /// These two can only switch off what a screen asks for.
        bool DirtyLenseEnabled = true;
        bool ColorGradingEnabled = true;
        TW_RECORD(Data);
    };

    /// Empty until a level is set.
    Ptr<Data> CurrentSettings() const;
    /// A level that has no block gets one with the defaults.
    void SetQualityLevel(const std::string& level);

    StringMap<Ptr<Data>> SettingLevels;

private:
    std::optional<std::string> _currentLevel;
};

TW_ENUM(GraphicsSettings::GeneralDownsample);
TW_ENUM(GraphicsSettings::AntiAliasing);
TW_ENUM(GraphicsSettings::TargetFps);
TW_ENUM(GraphicsSettings::OceanRTSize);

} // namespace tw
