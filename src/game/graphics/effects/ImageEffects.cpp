/*
 * Sets up the path from the main camera to the screen and keeps it matched to the quality level,
 * the window size and the current screen. Initialize, run on enabling and at ScenesLoaded, gives
 * the main camera the texture _mainCameraRT, applies the quality level and then the screen's
 * entry. A second camera, drawn after the main one, starts runChain before its own rendering and
 * stepResolution after it. ChangeResolution replaces the texture, be it for the setup, a resized
 * window or a new resolution level. ReleaseTargetTexture takes the texture off the main camera but
 * does not drop it.
 */
#include "game/graphics/effects/ImageEffects.h"

#include "base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/CameraHelper.h"
#include "game/graphics/effects/BlurPass.h"
#include "game/graphics/effects/BlurSettings.h"
#include "game/graphics/effects/ImageEffectsSettingsLibrary.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"

namespace tw {

namespace {

// The first environment that is named counts: a logic scene "Town" with the environment "Night"
// gives "Town-Night", and without an environment the key is just "Town".
std::string settingsKeyOf(const ScreenInstanceData& screen) {
    for (const std::optional<std::string>& environment : {screen.environmentScene, screen.childEnvironmentScene}) {
        if (environment && !environment->empty()) {
            return format("{0}-{1}", screen.logicScene, *environment);
        }
    }
    return screen.logicScene;
}

// Falls back from the screen's own entry to "default". The result is null when neither exists, and
// applyScreen then leaves the values as they are.
Ptr<ImageEffectsSettings> settingsFor(const ScreenInstanceData& screen) {
    const std::string key = settingsKeyOf(screen);
    service<ILog>()->LogFormat(ImageEffects::LogTag, "Getting settings for {0}", key);
    const auto library = service<ISimpleResourcesLibrary<ImageEffectsSettings>>();
    library->update();
    if (const Ptr<ImageEffectsSettings> own = library->itemById(key)) {
        return own;
    }
    const Ptr<ImageEffectsSettings> fallback = library->itemById("default");
    if (!fallback) {
        service<ILog>()->LogError(ImageEffects::LogTag,
                                  "Can't find settings for screen. Even no 'default' settings were found.");
    }
    return fallback;
}

} // namespace

TW_TABLE(ImageEffects) {
    TW_OPTIONAL(MainCamera);
    TW_MEMBERS(ImageEffectsShader, BlurShader, CurrentDownsample, CurrentBlurFilter, mainCameraEnabled, updateInterval);
    TW_MEMBERS(bloom, dof, _lut, colorCorrection, _colorGrading, waterDrops);
}

// Both are defined here, where BlurPass is a complete type: the unique_ptr that holds one cannot
// delete it where only the forward declaration is seen.
ImageEffects::ImageEffects() = default;
ImageEffects::~ImageEffects() = default;

void ImageEffects::whenEnabled() {
    // The camera comes first: setSubscriptions hooks onto its events, and Initialize returns early
    // without it.
    _imageEffectsCamera = object()->getOrAddComponent<Camera>();
    _imageEffectsCamera->cullingMask = 0;
    _imageEffectsCamera->clearFlags = CameraClear::Nothing;
    setSubscriptions(true);
    Initialize();
}

void ImageEffects::whenDisabled() {
    // Takes the texture off the main camera before the reference held here is dropped. The
    // material, the texture and the blur pass are made again by Initialize or at first use.
    ReleaseTargetTexture();
    setSubscriptions(false);
    if (_watchedCamera) {
        _watchedCamera->onPreRender.removeAll(this);
    }
    _watchedCamera = nullptr;
    _material.reset();
    _blur.reset();
    _mainCameraRT.reset();
    _colorTables = {};
    _lensDrops.releaseMeshes();
    _imageEffectsSettings.reset();
}

void ImageEffects::setSubscriptions(bool toSubscribed) {
    // Repeated calls with the same value do nothing, so no handler is added twice.
    if (std::exchange(_subscribed, toSubscribed) == toSubscribed) {
        return;
    }
    const auto release = bind(this, &ImageEffects::ReleaseTargetTexture);
    const auto initialize = bind(this, &ImageEffects::Initialize);
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    if (toSubscribed) {
        // The engine's quit rather than the start-up service's: that one is raised from this same event, through the
        // start-up object's quit hooks, so the moment is the same; and the texture is the engine's, which a graphics
        // component releases without reaching into the start-up folder.
        Application::onQuit() += release;
        gui->onBeforeScreenOpening += release;
        bus->addEventListener(GlobalEventsName::ScenesLoaded, initialize);
        bus->addEventListener(GlobalEventsName::OnBeforeReplacingScene, release);
        _imageEffectsCamera->onPreRender += bind(this, &ImageEffects::runChain);
        // Runs after the chain, so that a step in resolution does not replace the texture between
        // the main camera's drawing and its use by runChain.
        _imageEffectsCamera->onPostRender += bind(this, &ImageEffects::stepResolution);
        return;
    }
    Application::onQuit() -= release;
    gui->onBeforeScreenOpening -= release;
    bus->removeEventListener(GlobalEventsName::ScenesLoaded, initialize);
    bus->removeEventListener(GlobalEventsName::OnBeforeReplacingScene, release);
    if (_imageEffectsCamera) {
        _imageEffectsCamera->onPreRender.removeAll(this);
        _imageEffectsCamera->onPostRender.removeAll(this);
    }
}

void ImageEffects::Initialize() {
    const Ptr<GraphicsSettings::Data> quality = currentGraphicsSettings();
    if (quality && !quality->PostProcessEnabled) {
        getComponent<Camera>()->setEnabled(false);
        setEnabled(false);
        return;
    }
    if (!MainCamera) {
        MainCamera = CameraHelper::getMainCamera(false);
    }
    // The object is active whenever this runs: a component of an inactive object is disabled and hears no event.
    if (!MainCamera || !_imageEffectsCamera) {
        return;
    }
    _imageEffectsCamera->setEnabled(true);
    // A camera of greater depth draws later, so the main camera's picture is there when the chain
    // runs.
    _imageEffectsCamera->depth = MainCamera->depth + 1;
    const Vec2 sizeBefore = _screenSize;
    measureScreen();
    // Has to precede the check below, which compares the texture's samples with the setting read
    // here.
    applyQuality();
    // Kept while it still fits: a new quality level may change the downsample or the anti-aliasing under it.
    if (!_mainCameraRT || _screenSize != sizeBefore || _mainCameraRT->samples() != _antialiasingSetting) {
        ChangeResolution(_screenSize);
    }
    // Set even when the texture was kept, because ReleaseTargetTexture may have cleared it or
    // MainCamera may be another camera by now.
    MainCamera->targetTexture = _mainCameraRT;
    _drawsStraight = false;
    watchMainCamera();
    if (!_material) {
        _material = make<Material>(ImageEffectsShader);
    }
    if (const Ptr<ScreenInstanceData> screen = service<IScreenManager>()->currentScreen()) {
        applyScreen(*screen);
    }
}

void ImageEffects::measureScreen() {
    const Ptr<GraphicsSettings::Data> quality = currentGraphicsSettings();
    // The setting is an exponent: 0 gives the full size, 1 halves each side, 2 quarters it. Whole
    // numbers are divided, so a width of 1366 by 4 gives 341.
    const int divisor = quality ? 1 << static_cast<int>(quality->GeneralDownsample) : 1;
    _windowSize = Screen::size();
    _screenSize = {static_cast<float>(Screen::width() / divisor), static_cast<float>(Screen::height() / divisor)};
}

void ImageEffects::applyQuality() {
    const Ptr<GraphicsSettings::Data> quality = currentGraphicsSettings();
    if (!quality) {
        return;
    }
    _antialiasingSetting = static_cast<int>(quality->GeneralAntiAliasing);
    CurrentDownsample = quality->ImageEffectsDownsample;
    CurrentBlurFilter = quality->ImageEffectsBlurFilter;
    bloom.enabled = quality->BloomEnabled;
    // With &= the level can switch off what is on but not switch on what is off; a plain = leaves
    // the choice to the level alone.
    bloom.isDirtyLenseEnabled &= quality->DirtyLenseEnabled;
    dof.enabled = quality->DoFEnabled;
    dof.middleBlur = quality->DoFENearMiddleBlurEnabled;
    _colorGrading.enabled &= quality->ColorGradingEnabled;
    _lut.enabled &= quality->ColorGradingEnabled;
}

void ImageEffects::applyScreen(const ScreenInstanceData& screen) {
    _imageEffectsSettings = settingsFor(screen);
    if (!_imageEffectsSettings) {
        return;
    }
    const ImageEffectsSettings& entry = *_imageEffectsSettings;
    // The entry holds the tint without its "#". A tint that cannot be parsed becomes white.
    bloom.tint = Color::parse("#" + entry.bloom->tint).value_or(Color::white());
    bloom.treshold = entry.bloom->treshold;
    bloom.intensity = entry.bloom->intensity;
    // Passes the present override, so that the far blur a dialog asked for outlasts a change of
    // screen.
    updateDof(_dofOverride);
    _lut.texture =
        entry.lut->texture.empty() ? nullptr : service<IResourceManager>()->getResource<Texture>(entry.lut->texture);
    _lut.contribution = entry.lut->contribution;
    // The texture and its contribution were written to _lut directly, without setLut, so the
    // colour tables have to be marked here.
    SetDirty();
    _resolution.SetupResolution(_screenSize);
    service<ILog>()->Log(LogTag, "ImageEffects initialized.");
}

// _mainCameraRT stays alive, so Initialize can attach it again without making a new one if size
// and samples still fit.
void ImageEffects::ReleaseTargetTexture() {
    if (MainCamera) {
        MainCamera->targetTexture = nullptr;
    }
    _drawsStraight = false;
}

void ImageEffects::setDofOverride(const Ptr<BlurSettings>& overrides) {
    if (overrides != _dofOverride) {
        // Kept even while there is no screen entry and updateDof does nothing; applyScreen applies
        // it later.
        _dofOverride = overrides;
        updateDof(overrides);
    }
}

void ImageEffects::updateDof(const Ptr<BlurSettings>& overrides) {
    if (!_imageEffectsSettings) {
        return;
    }
    const ImageEffectsSettings::Dof& own = *_imageEffectsSettings->dof;
    dof.farStart = overrides ? overrides->farStart : own.farStart;
    dof.farEnd = overrides ? overrides->farEnd : own.farEnd;
    dof.farMaxCoC = overrides ? overrides->farMaxCoC : own.farMaxCoC;
}

Vec2 ImageEffects::currentResolution() {
    if (MainCamera && (MainCamera->targetTexture || _drawsStraight)) {
        // While the main camera draws straight to the screen, the size comes from the texture that
        // waits for it.
        _currentResolution = _drawsStraight ? _mainCameraRT->size() : MainCamera->targetTexture->size();
    }
    return _currentResolution;
}

void ImageEffects::setLut(LUTSettings settings) {
    _lut = std::move(settings);
    SetDirty();
}

void ImageEffects::setColorGrading(ColorGradingSettings settings) {
    _colorGrading = std::move(settings);
    SetDirty();
}

void ImageEffects::frameUpdate() {
    if (MainCamera) {
        transform()->setPosition(MainCamera->transform()->position());
        transform()->setRotation(MainCamera->transform()->rotation());
    }
    // The game controller's pause is the interface manager's, asked here directly.
    if (!service<IGUIManager>()->isGameOnPause()) {
        _resolution.measure(Time::deltaTime(), Time::timeScale(), updateInterval);
    }
}

/// A desktop window can be resized at any moment, and the picture must keep its shape.
void ImageEffects::lateUpdate() {
    if (_mainCameraRT && _windowSize != Screen::size()) {
        // Comes first: it records the new window size, which ends the condition above, and sets
        // the _screenSize that the next two calls use.
        measureScreen();
        _resolution.SetupResolution(_screenSize);
        ChangeResolution(_screenSize);
    }
}

void ImageEffects::stepResolution() {
    if (QualitySettings::level() == static_cast<int>(Quality::Ultra)) {
        return;
    }
    // step runs before the texture and the camera are checked, so its request is used up even when
    // one of them is missing.
    if (const std::optional<Vec2> size = _resolution.step(); size && _mainCameraRT && MainCamera) {
        ChangeResolution(*size);
        service<ILog>()->LogFormat(LogTag, "Dynamic Resolution: new rendertarget created. Size:  {0}x{1}",
                                   _mainCameraRT->width(), _mainCameraRT->height());
    }
}

void ImageEffects::ChangeResolution(Vec2 screenSize) {
    _mainCameraRT =
        make<RenderTexture>(truncateToInt(screenSize.x), truncateToInt(screenSize.y), true, _antialiasingSetting);
    _mainCameraRT->setName("Main Camera RT");
    // The new texture holds nothing of the scene yet, and attaching it below ends any drawing
    // straight to the screen.
    _hasPicture = false;
    _drawsStraight = false;
    if (MainCamera) {
        MainCamera->targetTexture = _mainCameraRT;
    }
}

BlurPass& ImageEffects::blurPass() {
    // Made at first use and dropped in whenDisabled, so a reference to it must not be kept beyond
    // that.
    if (!_blur) {
        _blur = std::make_unique<BlurPass>(BlurShader);
    }
    return *_blur;
}

Ptr<Texture> ImageEffects::ApplyEffect(const Ptr<Texture>& image, TextureEffect effect) {
    const Graphics::KeptDrawing drawing;
    // Without a depth buffer: the blur reads and writes colour alone.
    const Ptr<RenderTexture> work = RenderTexture::getTemporary(image->width(), image->height());
    const Ptr<RenderTexture> result = RenderTexture::getTemporary(image->width(), image->height());
    switch (effect) {
    case TextureEffect::Blur:
        // The picture takes the 7 x 7 Gaussian without making it the camera's filter: an offer's blurred hero would
        // otherwise change the bloom and the depth of field until the next change of quality.
        blurPass().Blur(BlurFilter::Gaussian7x7, *image, work, result);
        break;
    }
    // readPixels is given no texture and depends on the target the blur has left, so it has to
    // come before the target is cleared and the temporaries are released.
    Ptr<Texture> texture = make<Texture>(Graphics::readPixels());
    texture->mipmaps = true;
    Graphics::setTarget(nullptr);
    RenderTexture::releaseTemporary(work);
    RenderTexture::releaseTemporary(result);
    return texture;
}

} // namespace tw
