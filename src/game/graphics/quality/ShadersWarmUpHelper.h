#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ShaderVariantCollection;

/// Compiles the game's shaders while the splash screen is still up, so that no later frame stalls on one. The helper
/// stays in the scene while it works, a few programs a frame, and then goes.
class ShadersWarmUpHelper : public Component {
    TW_CLASS(ShadersWarmUpHelper, Component);

public:
    static constexpr char ClassName[] = "ShadersWarmUpHelper";
    static constexpr const char* LogTag = ClassName;

    /// The start-up hook: from now on a helper is made each time the game has finished loading.
    static void init();
    static void instantiateHelper();

    void WarmUp();

    Ptr<ShaderVariantCollection> Shaders;

private:
    static constexpr float kSecondsPerFrame = 0.004f;

    Routine warmUpInSteps();
};

} // namespace tw
