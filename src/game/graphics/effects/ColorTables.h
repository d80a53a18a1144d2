#pragma once

#include "game/graphics/effects/EffectSettings.h"

namespace tw {

class Bitmap;
class RenderTexture;

/// The tables through which the final pass maps every colour. A lookup table of size N is a strip of N x N by N pixels:
/// red runs across each square, green up, and blue from square to square.
class ColorTables {
public:
    struct LiftGammaGain {
        Color lift;
        Color gamma;
        Color gain;
    };

    /// Picks this frame's lookup table, baking the grading when it changed, and sets it and its keywords.
    void applyLookup(Material& material, const LUTSettings& lut, const ColorGradingSettings& grading);
    void applyCorrection(Material& material, const ColorCorrectionSettings& correction);
    /// The grading must be baked again.
    void SetDirty() { _dirty = true; }

    const Ptr<Texture>& identityLut(int lutSize);
    const Ptr<RenderTexture>& internalLutRt(int lutSize);
    /// The grading curves, one texel for each of 256 steps: red, green, blue and the master curve.
    const Ptr<Texture>& curveTexture();
    /// The baked grading's pixels, for tools that save one.
    Bitmap BakeLUT(int lutSize);

    static Ptr<Texture> GenerateIdentityLut(int dim);
    static Color NormalizeColor(Color color);
    static LiftGammaGain GenerateLiftGammaGain(const ColorWheelsSettings& wheels);
    static Vec3 GetWhiteBalance(const BasicsSettings& basics);

    /// Whether the last lookup texture had the shape of a table.
    bool validUserLutSize = false;

private:
    bool CheckUserLut(const Texture& texture);
    void bake(Material& material, const ColorGradingSettings& grading, const Ptr<Texture>& userLut, float contribution);
    void GenCurveTexture(const CurvesSettings& curves);
    void UpdateColorCorrectionRamp(const CurvesSettings& curves);

    bool _dirty = true;
    Ptr<Texture> _identityLut;
    Ptr<RenderTexture> _internalLut;
    Ptr<Texture> _curveTexture;
    Ptr<Texture> _colorCorrectionRamp;
    CurvesSettings _rampCurves;
};

} // namespace tw
