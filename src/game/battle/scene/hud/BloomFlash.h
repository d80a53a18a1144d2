#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ImageEffects;
struct BloomSettings;

/// Makes the scene's bloom flare for a moment, in unscaled time. Without post-effects it does nothing.
class BloomFlash : public Component {
    TW_CLASS(BloomFlash, Component);

    static constexpr char BloomItensityTweenName[] = "BloomItensityTween";
    static constexpr char BloomTresholdTweenName[] = "BloomTresholdName";

    /// Notes the bloom that `setDefaultBloom` returns to.
    void init();
    void flash();
    void setDefaultBloom();

private:
    Routine runFlash();
    void swing(const char* tweenName, float BloomSettings::*setting, float peak);

    Ref<ImageEffects> _imageEffects;
    float _defaultBloomItensityValue = 0;
    float _defaultBloomTresholdValue = 0;
    bool _hasFlashed = false;
};

} // namespace tw
