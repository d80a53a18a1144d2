#pragma once

#include "game/graphics/effects/ImageEffectsChoices.h"

namespace tw {

class Material;
class RenderTexture;
class Shader;
class Texture;

/// The blur of the post-effects: a separable Gaussian whose taps are folded in pairs, or a cheaper Kawase blur.
class BlurPass {
public:
    explicit BlurPass(const Ptr<Shader>& blurShader);

    /// `temp` has the size of `dest`, which may be `source` itself.
    void Blur(BlurFilter filter, Texture& source, const Ptr<RenderTexture>& temp, const Ptr<RenderTexture>& dest);

    /// Compiles the shader that this filter needs.
    void warmUp(BlurFilter filter);

    /// Weights that add up to 1.
    static List<double> GenerateSeparableGaussKernel(double sigma, int kernelSize);
    /// The narrowest kernel whose outermost weight still counts; empty when there is none.
    static List<float> GetAppropriateSeparableGauss(int kernelSize);

    const Material& material() const { return *_materialBlur; }

private:
    void UpdateBlurParams(BlurFilter filter);
    void GenerateGaussianFilter(int kernelSize);
    void kawase(int passes, Texture& source, const Ptr<RenderTexture>& temp, const Ptr<RenderTexture>& dest);

    Ptr<Material> _materialBlur;
    /// Empty until the first blur, so that its filter is prepared whatever it is.
    std::optional<BlurFilter> _prevBlurFilter;
};

} // namespace tw
