#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/effects/BlurPass.h"
#include "game/graphics/effects/EffectPass.h"
#include "game/graphics/effects/ImageEffects.h"

namespace tw {

namespace {

using Property = ShaderCachedProperties;

constexpr int kInputSamplerCount = 5;

/// The slope and the intercept of the line through both points, of which the first is the higher.
Vec2 LineEquation(Vec2 first, Vec2 second) {
    const float slope = std::tan(Vec2::angle(Vec2::right(), first - second) * math::kDegToRad);
    return {slope, first.y - first.x * slope};
}

struct InputSampler {
    ShaderProperty texture;
    ShaderProperty size;
};

const InputSampler& inputSampler(int index) {
    static const List<InputSampler> samplers = [] {
        List<InputSampler> all;
        for (int i = 0; i < kInputSamplerCount; ++i) {
            all.push_back({format("_InputSampler{0}", i), format("_InputSampler{0}Size", i)});
        }
        return all;
    }();
    return samplers[index];
}

/// While the main camera's picture is as large as the screen, each pixel of a pass to the screen falls on the centre
/// of its own texel, where a smooth read gives that texel alone: the nearest read gives the same colours for a quarter
/// of the texture reads. The downsample and the lens drops read between texels, so the smooth reads come back after.
class ReadTexelForTexel {
public:
    explicit ReadTexelForTexel(RenderTexture& picture) : _picture(picture), _before(picture.filter) {
        if (picture.size() == Screen::size()) {
            picture.filter = TextureFilter::Nearest;
        }
    }
    ~ReadTexelForTexel() { _picture.filter = _before; }
    ReadTexelForTexel(const ReadTexelForTexel&) = delete;
    ReadTexelForTexel& operator=(const ReadTexelForTexel&) = delete;

private:
    RenderTexture& _picture;
    TextureFilter _before;
};

} // namespace

void ImageEffects::runChain() {
    followMainCamera();
    if (!MainCamera || !_material) {
        return;
    }
    dof.Validate();
    if (_drawsStraight && !canDrawStraight()) {
        stopDrawingStraight();
    }
    // Between two screens the main camera draws to the screen itself, and the texture holds a stale picture.
    if (MainCamera->targetTexture == _mainCameraRT && !_drawsStraight) {
        ensurePicture();
        setDofConstants();
        const DofTextures focus = hasVisibleDof() ? renderDof() : DofTextures();
        const Ptr<RenderTexture> glow = bloom.enabled ? renderBloom(focus.blurred) : nullptr;
        // No colour-space keyword goes with the colour steps: the engine draws in gamma space alone, with no linear
        // targets, so the final pass's shader has one way to read its colours.
        _colorTables.applyCorrection(*_material, colorCorrection);
        _colorTables.applyLookup(*_material, _lut, _colorGrading);
        warmUpDof();
        renderFinal(focus, glow);
        _lensDrops.RenderWaterDrops(waterDrops, _mainCameraRT);
    }
    for (const Ptr<RenderTexture>& texture : std::exchange(_tempRT, {})) {
        RenderTexture::releaseTemporary(texture);
    }
    MainCamera->setEnabled(mainCameraEnabled);
}

void ImageEffects::followMainCamera() {
    if (MainCamera != _prevMainCamera) {
        if (_prevMainCamera && (_prevMainCamera->targetTexture == _mainCameraRT || _drawsStraight)) {
            _prevMainCamera->targetTexture = nullptr;
        }
        if (MainCamera) {
            MainCamera->targetTexture = _mainCameraRT;
        }
        _drawsStraight = false;
        _prevMainCamera = MainCamera;
        watchMainCamera();
    }
    if (MainCamera) {
        _imageEffectsCamera->depth = MainCamera->depth + 1;
        _imageEffectsCamera->fieldOfView = MainCamera->fieldOfView;
    }
}

void ImageEffects::watchMainCamera() {
    if (_watchedCamera == MainCamera) {
        return;
    }
    if (_watchedCamera) {
        _watchedCamera->onPreRender.removeAll(this);
    }
    _watchedCamera = MainCamera;
    if (_watchedCamera) {
        _watchedCamera->onPreRender += bind(this, &ImageEffects::chooseTarget);
    }
}

/// Just before the main camera draws. A texture that is only copied to the screen costs two clears and a pass over
/// every pixel, for the very picture that the camera draws there itself.
void ImageEffects::chooseTarget() {
    if (!_mainCameraRT || !MainCamera || (MainCamera->targetTexture != _mainCameraRT && !_drawsStraight)) {
        return;
    }
    // Only depth of field reads the depth.
    _mainCameraRT->resolvesDepth = hasVisibleDof();
    _drawsStraight = canDrawStraight();
    MainCamera->targetTexture = _drawsStraight ? nullptr : _mainCameraRT;
    if (_drawsStraight) {
        _hasPicture = false;
    }
}

/// The copy is the whole picture only when nothing would change it: no effect, no lens drops, no smaller or
/// multisampled texture, and a camera that draws every frame.
bool ImageEffects::canDrawStraight() const {
    const bool anyEffect = hasVisibleDof() || bloom.enabled || colorCorrection.enabled || _colorGrading.enabled ||
                           _lut.enabled || waterDrops.enabled;
    return !anyEffect && mainCameraEnabled && MainCamera && MainCamera->isActiveAndEnabled() && _mainCameraRT &&
           _mainCameraRT->samples() == 1 && _mainCameraRT->size() == Screen::size();
}

/// An effect has come on since the main camera drew this frame, or the camera is to stop drawing: its picture must be
/// in the texture now.
void ImageEffects::stopDrawingStraight() {
    _drawsStraight = false;
    MainCamera->targetTexture = _mainCameraRT;
    _hasPicture = false;
    if (MainCamera->isActiveAndEnabled() && Graphics::isRasterizing()) {
        MainCamera->render();
        _hasPicture = true;
    }
}

/// A camera that is switched off leaves its last picture standing behind a window. That picture is missing after a
/// resize, and when its last frame was not rasterised.
void ImageEffects::ensurePicture() {
    if (MainCamera->isActiveAndEnabled()) {
        _hasPicture = Graphics::isRasterizing();
    } else if (!_hasPicture && Graphics::isRasterizing()) {
        MainCamera->setEnabled(true);
        MainCamera->render();
        _hasPicture = true;
    }
}

/// Depth of field that blurs nothing is not worth its passes.
bool ImageEffects::hasVisibleDof() const {
    return dof.enabled && (dof.farMaxCoC > 0 || (dof.near && dof.nearMaxCoC > 0));
}

/// In the screen's first frame, which the fader still hides, and not when the first dialog asks for its blur.
void ImageEffects::warmUpDof() {
    if (!dof.enabled || std::exchange(_dofWarmedUp, true)) {
        return;
    }
    blurPass().warmUp(CurrentBlurFilter);
    for (const int pass : {EffectPass::kDofDownsample, EffectPass::kDofCombine, EffectPass::kDofMiddleBlur,
                           bloom.enabled ? EffectPass::kFinalDofBloom : EffectPass::kFinalDof}) {
        Graphics::warmUp(*_material, pass);
    }
}

void ImageEffects::setDofConstants() {
    static const ShaderProperty depthTexture = "_CameraDepthTexture";
    static const ShaderProperty depthParameters = "_DepthParams";
    const Vec2 nearLine = LineEquation({dof.nearStart, dof.nearMaxCoC}, {dof.nearEnd, 0});
    const Vec2 farLine = LineEquation({dof.farEnd, dof.farMaxCoC}, {dof.farStart, 0});
    const float d0 = dof.d0;
    const float d1 = dof.d1;
    _material->setVector(Property::_DofLerpScale, {-1 / d0, -1 / (d1 - d0), -1 / (1 - d1), 1 / (1 - d1)});
    _material->setVector(Property::_DofLerpBias, {1, d1 / (d1 - d0), 1 / (1 - d1), -d1 / (1 - d1)});
    _material->setVector(Property::_DofEqWorld, {nearLine.x, nearLine.y, dof.nearMaxCoC, 0});
    _material->setVector(Property::_DofEqFar, {farLine.x, farLine.y, dof.farMaxCoC, 0});
    _material->setVector(Property::_DofRowDelta, {0, 0.25f / _mainCameraRT->size().y, 0, 0});
    _material->setTexture(depthTexture, _mainCameraRT->depthTexture());
    _material->setVector(depthParameters, {MainCamera->nearClipPlane / MainCamera->farClipPlane,
                                           MainCamera->orthographic ? 1.0f : 0.0f, 0, 0});
}

ImageEffects::DofTextures ImageEffects::renderDof() {
    static const ShaderProperty middleBlurKeyword = "DOF_MIDDLE_BLUR";
    static const ShaderProperty farOnlyKeyword = "DOF_FAR_ONLY";
    _material->setKeyword(middleBlurKeyword, dof.middleBlur);
    _material->setKeyword(farOnlyKeyword, !dof.near);

    const Ptr<RenderTexture> downsampled = takeTemporary();
    SetInputSampler(_mainCameraRT, 0);
    Graphics::blit(nullptr, downsampled, *_material, EffectPass::kDofDownsample);

    const Ptr<RenderTexture> work = takeTemporary();
    const Ptr<RenderTexture> blurred = takeTemporary();
    blurPass().Blur(CurrentBlurFilter, *downsampled, work, blurred);
    if (dof.near || dof.middleBlur) {
        SetInputSampler(downsampled, 0);
        SetInputSampler(blurred, 1);
        Graphics::blit(nullptr, work, *_material, EffectPass::kDofCombine);
    }
    if (!dof.middleBlur) {
        return {blurred, work};
    }
    const Ptr<RenderTexture> middle = takeTemporary();
    SetInputSampler(work, 0);
    Graphics::blit(nullptr, middle, *_material, EffectPass::kDofMiddleBlur);
    return {blurred, middle};
}

Ptr<RenderTexture> ImageEffects::renderBloom(Ptr<RenderTexture> source) {
    static const ShaderProperty dirtyLensKeyword = "DIRTY_LENSE";
    if (!source) {
        source = takeTemporary();
        Graphics::blit(_mainCameraRT.get(), source);
    }
    _material->setFloat(Property::_BloomTreshold, bloom.treshold);
    _material->setFloat(Property::_BloomIntensity, bloom.intensity);
    _material->setColor(Property::_BloomTint, bloom.tint);
    Ptr<RenderTexture> glow = takeTemporary();
    SetInputSampler(source, 0);
    Graphics::blit(nullptr, glow, *_material, EffectPass::kBloomBright);
    blurPass().Blur(CurrentBlurFilter, *glow, takeTemporary(), glow);

    const List<std::string>& paths = bloom.dirtyLenseTexturePaths;
    if (bloom.isDirtyLenseEnabled && !_dirtyLense && !paths.empty()) {
        _dirtyLense = Assets::find<Texture>(paths[visualRandom().next(paths.count())]);
    }
    // Without a picture the lens would be sampled from an empty slot, so the keyword waits for one.
    _material->setKeyword(dirtyLensKeyword, bloom.isDirtyLenseEnabled && _dirtyLense);
    _material->setFloat(Property::_DirtyLensIntensity, bloom.dirtyLensIntensity);
    return glow;
}

void ImageEffects::renderFinal(const DofTextures& focus, const Ptr<RenderTexture>& glow) {
    // Colour correction alone also takes the grading pass: a plain copy would drop the correction the screen asks for.
    if (!focus.blurred && !glow && !colorCorrection.enabled && !_colorGrading.enabled && !_lut.enabled) {
        const ReadTexelForTexel exact(*_mainCameraRT);
        Graphics::blit(_mainCameraRT.get(), nullptr);
        return;
    }
    int sampler = 0;
    int pass = EffectPass::kFinalGrading;
    SetInputSampler(_mainCameraRT, sampler++);
    if (focus.blurred) {
        SetInputSampler(focus.blurred, sampler++);
        SetInputSampler(focus.nearOrMiddle, sampler++);
        pass = EffectPass::kFinalDof;
    }
    if (glow) {
        SetInputSampler(glow, sampler++);
        SetInputSampler(_dirtyLense, sampler++);
        pass = focus.blurred ? EffectPass::kFinalDofBloom : EffectPass::kFinalBloom;
    }
    const ReadTexelForTexel exact(*_mainCameraRT);
    Graphics::blit(nullptr, nullptr, *_material, pass);
}

/// The inputs go on the effects material rather than into the shader globals: only its passes read them, and the blur
/// passes keep their own.
void ImageEffects::SetInputSampler(const Ptr<Texture>& texture, int index) {
    _material->setTexture(inputSampler(index).texture, texture);
    if (texture) {
        const Vec2 size = texture->size();
        _material->setVector(inputSampler(index).size, {size.x, size.y, 1 / size.x, 1 / size.y});
    }
}

/// Nothing is discarded before a write: every pass covers the whole target, and our targets never restore old contents.
Ptr<RenderTexture> ImageEffects::takeTemporary() {
    const Vec2 size = Vec2::max(_screenSize / static_cast<float>(CurrentDownsample), Vec2::one());
    return _tempRT.emplace_back(RenderTexture::getTemporary(truncateToInt(size.x), truncateToInt(size.y)));
}

} // namespace tw
