/*
 * Lists the names of the settings' enum values and fields, and selects the block of the level in
 * force. The level is kept as a name and looked up at each call, so a block replaced in
 * `SettingLevels` takes effect at the next one.
 */
#include "game/graphics/quality/GraphicsSettings.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(EffectsDownsample, Downsample2x2, Downsample4x4);
TW_ENUM_VALUES(BlurFilter, Gaussian7x7, Gaussian9x9, Gaussian11x11, Gaussian13x13, Gaussian15x15, Gaussian17x17,
               Kawase2Pass, Kawase3Pass, Kawase4Pass);
TW_ENUM_VALUES(GraphicsSettings::GeneralDownsample, Native, Downsample2x2, Downsample4x4);
TW_ENUM_VALUES(GraphicsSettings::AntiAliasing, None, Multisampling2x, Multisampling4x, Multisampling8x);
TW_ENUM_VALUES(GraphicsSettings::TargetFps, Fps30, Fps60);
TW_ENUM_VALUES(GraphicsSettings::OceanRTSize, Full, Half);

TW_FIELDS(GraphicsSettings::Data, GeneralDownsample, GeneralAntiAliasing, GeneralTargetFps, OceanReflectionLayerMask,
          OceanReflectionOverride, OceanRTSize, PostProcessEnabled, ImageEffectsDownsample, ImageEffectsBlurFilter,
          BloomEnabled, DoFEnabled, DoFENearMiddleBlurEnabled, DirtyLenseEnabled, ColorGradingEnabled);
TW_FIELDS(GraphicsSettings, SettingLevels);

Ptr<GraphicsSettings::Data> GraphicsSettings::CurrentSettings() const {
    const Ptr<Data>* block = _currentLevel ? SettingLevels.find(*_currentLevel) : nullptr;
    return block ? *block : nullptr;
}

void GraphicsSettings::SetQualityLevel(const std::string& level) {
    // The level must be stored first: `CurrentSettings` looks up by it, and would otherwise test
    // the former level's block. A null block counts as missing and is replaced too.
    _currentLevel = level;
    if (!CurrentSettings()) {
        SettingLevels.set(level, make<Data>());
    }
}

} // namespace tw
