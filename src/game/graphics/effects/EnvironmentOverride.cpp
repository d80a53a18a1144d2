#include "game/graphics/effects/EnvironmentOverride.h"

#include "engine/render/Lighting.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/quality/IQualityManager.h"

namespace tw {

TW_FIELDS(EnvironmentOverride, dofOverride, dofFarStart, dofFarEnd, dofFarMax, fogOverride, fogDensity);

void EnvironmentOverride::whenStarted() {
    if (const auto quality = currentGraphicsSettings(); quality && !quality->PostProcessEnabled) {
        dofOverride = false;
    }
}

void EnvironmentOverride::frameUpdate() {
    // The first frame passes, so that the post-effects have taken the screen's own values by then.
    if (_initialized || ++_framesCount == 1) {
        return;
    }
    if (dofOverride) {
        _imageEffects = SceneObjects::ImageEffects::instance();
    }
    if (dofOverride ? static_cast<bool>(_imageEffects) : fogOverride) {
        _initialized = true;
        init();
    }
}

void EnvironmentOverride::init() {
    if (dofOverride && _imageEffects) {
        const DofSettings& dof = _imageEffects->dof;
        _originalFar = {dof.farStart, dof.farEnd, dof.farMaxCoC};
        toggleDoF(true);
    }
    if (fogOverride) {
        _originalFog = {RenderSettings::current().fog, RenderSettings::current().fogDensity};
        toggleFog(true);
    }
}

void EnvironmentOverride::toggleDoF(bool overrided) {
    if (!_imageEffects || (!overrided && !_originalFar)) {
        return;
    }
    const FarBlur blur = overrided ? FarBlur{dofFarStart, dofFarEnd, dofFarMax} : *_originalFar;
    _imageEffects->dof.farStart = blur.start;
    _imageEffects->dof.farEnd = blur.end;
    _imageEffects->dof.farMaxCoC = blur.maxCoC;
    service<ILog>()->Log(LogLevels::Debug, LogTag, overrided ? "DoF - Overrided" : "DoF - Original");
}

// Disabled before it saved the scene's fog, or with the depth of field alone to override, it leaves the fog as it found
// it: writing "off" and a density of 0 there would switch off a fog the scene has of its own.
void EnvironmentOverride::toggleFog(bool overrided) {
    if (!overrided && !_originalFog) {
        return;
    }
    const Fog fog = overrided ? Fog{true, fogDensity} : *_originalFog;
    RenderSettings::current().fog = fog.enabled;
    RenderSettings::current().fogDensity = fog.density;
    service<ILog>()->Log(LogLevels::Debug, LogTag, overrided ? "Fog - Overrided" : "Fog - Original");
}

void EnvironmentOverride::whenDisabled() {
    toggleDoF(false);
    toggleFog(false);
    _originalFar.reset();
    _originalFog.reset();
}

} // namespace tw
