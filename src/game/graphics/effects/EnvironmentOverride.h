#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ImageEffects;

/// Gives one scene its own far depth of field and fog density, from its second frame until it is disabled.
class EnvironmentOverride : public Component {
    TW_CLASS(EnvironmentOverride, Component);

public:
    static constexpr char LogTag[] = "EnvironmentOverride";

    /// True applies the override; false restores what `init` saved, if it saved anything: restoring values never saved
    /// would switch the scene's fog off.
    void toggleDoF(bool overrided);
    void toggleFog(bool overrided);

    bool dofOverride = false;
    float dofFarStart = 0;
    float dofFarEnd = 0;
    float dofFarMax = 0;
    bool fogOverride = false;
    float fogDensity = 0;

protected:
    void whenStarted() override;
    void whenDisabled() override;

private:
    struct FarBlur {
        float start;
        float end;
        float maxCoC;
    };

    struct Fog {
        bool enabled;
        float density;
    };

    void frameUpdate() override;
    void init();

    Ref<ImageEffects> _imageEffects;
    std::optional<FarBlur> _originalFar;
    std::optional<Fog> _originalFog;
    bool _initialized = false;
    int _framesCount = 0;
};

} // namespace tw
