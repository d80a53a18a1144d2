#include "game/graphics/effects/BlurPass.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/graphics/ShaderCachedProperties.h"

#include <numbers>

namespace tw {

namespace {

using Property = ShaderCachedProperties;

// The shader's passes 0 to 5 are the Gaussian kernels with their weights written in, at the index of their filter, for
// graphics interfaces that run fixed loops best (Metal); on ours the Gaussian pass reads its weights from properties.
constexpr int kKawasePass = 6;
constexpr int kGaussianPass = 7;
constexpr int kSmallestKernel = 7;

bool isGaussian(BlurFilter filter) {
    return filter >= BlurFilter::Gaussian7x7 && filter <= BlurFilter::Gaussian17x17;
}

bool isKawase(BlurFilter filter) {
    return filter >= BlurFilter::Kawase2Pass && filter <= BlurFilter::Kawase4Pass;
}

} // namespace

// The engine has no shader properties shared by every material, so the blur's weights, offsets and keywords are its
// own material's; only this material draws with the blur shader.
BlurPass::BlurPass(const Ptr<Shader>& blurShader) : _materialBlur(make<Material>(blurShader)) {}

void BlurPass::Blur(BlurFilter filter, Texture& source, const Ptr<RenderTexture>& temp,
                    const Ptr<RenderTexture>& dest) {
    UpdateBlurParams(filter);
    const Vec2 texel = Vec2::one() / source.size();
    if (isGaussian(filter)) {
        _materialBlur->setVector(Property::_PixelOffset, {texel.x, 0, 0, 0});
        Graphics::blit(&source, temp, *_materialBlur, kGaussianPass);
        _materialBlur->setVector(Property::_PixelOffset, {0, texel.y, 0, 0});
        Graphics::blit(temp.get(), dest, *_materialBlur, kGaussianPass);
    } else if (isKawase(filter)) {
        _materialBlur->setVector(Property::_HalfPixelSize, {texel.x * 0.5f, texel.y * 0.5f, 0, 0});
        kawase(2 + static_cast<int>(filter) - static_cast<int>(BlurFilter::Kawase2Pass), source, temp, dest);
    }
}

void BlurPass::warmUp(BlurFilter filter) {
    UpdateBlurParams(filter);
    Graphics::warmUp(*_materialBlur, isGaussian(filter) ? kGaussianPass : kKawasePass);
}

// Each pass draws over the whole of its target, and our render textures keep no contents that a pass would have to
// load first, so there is nothing to discard before one.
void BlurPass::kawase(int passes, Texture& source, const Ptr<RenderTexture>& temp, const Ptr<RenderTexture>& dest) {
    // An odd number of passes cannot alternate between two textures and end where it may have begun.
    const Ptr<RenderTexture> extra =
        passes % 2 != 0 ? RenderTexture::getTemporary(dest->width(), dest->height()) : nullptr;
    Texture* from = &source;
    for (int pass = 0; pass < passes; ++pass) {
        const Ptr<RenderTexture>& to = pass == 0 && extra ? extra : (passes - pass) % 2 == 0 ? temp : dest;
        _materialBlur->setFloat(Property::_KawaseFilterIteration, pass == 0 ? 0 : 0.5f);
        Graphics::blit(from, to, *_materialBlur, kKawasePass);
        from = to.get();
    }
    RenderTexture::releaseTemporary(extra);
}

void BlurPass::UpdateBlurParams(BlurFilter filter) {
    if (std::exchange(_prevBlurFilter, filter) == filter || !isGaussian(filter)) {
        return;
    }
    const int pairs = 2 + static_cast<int>(filter) / 2;
    _materialBlur->setKeyword("G2x2", pairs == 2);
    _materialBlur->setKeyword("G3x3", pairs == 3);
    _materialBlur->setKeyword("G4x4", pairs == 4);
    GenerateGaussianFilter(kSmallestKernel + 2 * static_cast<int>(filter));
}

List<double> BlurPass::GenerateSeparableGaussKernel(double sigma, int kernelSize) {
    const int mean = kernelSize / 2;
    List<double> weights;
    double sum = 0;
    for (int i = 0; i < kernelSize; ++i) {
        const double exponent = -0.5 * (std::pow(mean / sigma, 2) + std::pow((i - mean) / sigma, 2));
        weights.push_back(static_cast<float>(std::sqrt(std::exp(exponent) / (2 * std::numbers::pi * sigma * sigma))));
        sum += weights.back();
    }
    for (double& weight : weights) {
        weight /= static_cast<float>(sum);
    }
    return weights;
}

List<float> BlurPass::GetAppropriateSeparableGauss(int kernelSize) {
    constexpr double kFinestStep = 0.02;
    constexpr double kLargestSigma = 1000;
    const float threshold = 0.02f / static_cast<float>(kernelSize);
    double step = 1;
    double sigma = 1;
    while (sigma <= kLargestSigma) {
        // Too small a sigma gives weights that are not numbers, which never pass this test.
        const List<double> weights = GenerateSeparableGaussKernel(sigma, kernelSize);
        if (!(weights.front() > threshold)) {
            sigma += step;
        } else if (step > kFinestStep) {
            sigma = sigma - step + step * 0.1;
            step *= 0.1;
        } else {
            return weights.map([](double weight) { return static_cast<float>(weight); });
        }
    }
    return {};
}

/// One bilinear tap between two texels stands for both; the centre texel is shared by the two sides.
void BlurPass::GenerateGaussianFilter(int kernelSize) {
    const List<float> weights = GetAppropriateSeparableGauss(kernelSize);
    const int half = kernelSize / 2;
    for (int pair = 0; pair < (half + 1) / 2; ++pair) {
        const float inner = weights[half - 2 * pair] * (pair == 0 ? 0.5f : 1);
        const float outer = weights[half - 2 * pair - 1];
        _materialBlur->setFloat(Property::_gWeight[pair], inner + outer);
        _materialBlur->setFloat(Property::_gOffset[pair], static_cast<float>(2 * pair) + outer / (inner + outer));
    }
}

} // namespace tw
