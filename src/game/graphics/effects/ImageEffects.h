#pragma once

#include "engine/scene/Component.h"
#include "game/graphics/effects/ColorTables.h"
#include "game/graphics/effects/DynamicResolution.h"
#include "game/graphics/effects/EffectSettings.h"
#include "game/graphics/effects/ImageEffectsChoices.h"
#include "game/graphics/effects/LensDrops.h"

#include <memory>

namespace tw {

class BlurPass;
class Camera;
class RenderTexture;
class Shader;
struct BlurSettings;
struct ImageEffectsSettings;
struct ScreenInstanceData;

/// The final look of a 3D screen. The main camera draws into a texture; this component, on a camera of its own that
/// draws nothing, takes it to the screen through depth of field, bloom and colour grading. Its own values are the first
/// layer of settings, the quality level switches whole effects, and each screen has an entry that tunes them.
/// The template "Graphics/ImageEffects" is all that is needed; `SceneObjects::ImageEffects` finds it.
class ImageEffects : public Component {
    TW_CLASS(ImageEffects, Component);

public:
    using Downsample = EffectsDownsample;
    using BlurFilter = tw::BlurFilter;
    using TextureEffect = tw::TextureEffect;

    static constexpr char LogTag[] = "ImageEffects";

    ImageEffects();
    ~ImageEffects() override;

    /// Attaches the main camera and applies the quality level and the current screen's entry.
    void Initialize();
    void applyScreen(const ScreenInstanceData& screen);
    /// Lets the main camera draw to the screen until the next `Initialize`.
    void ReleaseTargetTexture();

    /// The far blur that the dialog on top wants; empty for the screen's own.
    void setDofOverride(const Ptr<BlurSettings>& overrides);
    void updateDof(const Ptr<BlurSettings>& overrides);
    /// The size of the main camera's texture as last seen; zero before there was one.
    Vec2 currentResolution();
    /// A new texture: the picture with the effect applied.
    Ptr<Texture> ApplyEffect(const Ptr<Texture>& image, TextureEffect effect);

    const LUTSettings& lut() const { return _lut; }
    void setLut(LUTSettings settings);
    const ColorGradingSettings& colorGrading() const { return _colorGrading; }
    void setColorGrading(ColorGradingSettings settings);
    void SetDirty() { _colorTables.SetDirty(); }
    void whenFieldsChanged() override { SetDirty(); }

    /// Looked up when empty.
    Ref<Camera> MainCamera;
    /// False while a window hides the whole scene.
    bool mainCameraEnabled = true;
    BloomSettings bloom;
    DofSettings dof;
    ColorCorrectionSettings colorCorrection;
    WaterDropsSettings waterDrops;
    Ptr<Shader> ImageEffectsShader;
    Ptr<Shader> BlurShader;
    Downsample CurrentDownsample = Downsample::Downsample4x4;
    BlurFilter CurrentBlurFilter = BlurFilter::Gaussian7x7;
    /// The seconds over which the frame rate is averaged.
    float updateInterval = 1.5f;

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    struct DofTextures {
        Ptr<RenderTexture> blurred;
        Ptr<RenderTexture> nearOrMiddle;
    };

    void frameUpdate() override;
    void lateUpdate() override;
    void setSubscriptions(bool toSubscribed);
    void measureScreen();
    void applyQuality();
    void ChangeResolution(Vec2 screenSize);
    void stepResolution();

    // The chain, in ImageEffectsChain.cpp.
    void runChain();
    void followMainCamera();
    void watchMainCamera();
    void chooseTarget();
    bool canDrawStraight() const;
    void stopDrawingStraight();
    void ensurePicture();
    bool hasVisibleDof() const;
    void warmUpDof();
    void setDofConstants();
    DofTextures renderDof();
    Ptr<RenderTexture> renderBloom(Ptr<RenderTexture> source);
    void renderFinal(const DofTextures& focus, const Ptr<RenderTexture>& glow);
    void SetInputSampler(const Ptr<Texture>& texture, int index);
    Ptr<RenderTexture> takeTemporary();
    BlurPass& blurPass();

    LUTSettings _lut;
    ColorGradingSettings _colorGrading;
    Ptr<BlurSettings> _dofOverride;
    Ptr<ImageEffectsSettings> _imageEffectsSettings;

    Ptr<RenderTexture> _mainCameraRT;
    Ref<Camera> _imageEffectsCamera;
    Ref<Camera> _prevMainCamera;
    /// The main camera whose drawing `chooseTarget` precedes.
    Ref<Camera> _watchedCamera;
    Ptr<Material> _material;
    std::unique_ptr<BlurPass> _blur;
    ColorTables _colorTables;
    LensDrops _lensDrops;
    DynamicResolution _resolution;
    Ptr<Texture> _dirtyLense;
    List<Ptr<RenderTexture>> _tempRT;

    /// The window's size when the texture was made, and that size after the quality level's downsample.
    Vec2 _windowSize;
    Vec2 _screenSize;
    Vec2 _currentResolution;
    int _antialiasingSetting = 1;
    /// Whether the texture shows the scene as the main camera last saw it.
    bool _hasPicture = false;
    /// No effect is on, so the main camera draws to the screen itself and its texture waits.
    bool _drawsStraight = false;
    bool _dofWarmedUp = false;
    bool _subscribed = false;
};

} // namespace tw
