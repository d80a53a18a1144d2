/*
 * Builds the textures that map colours and sets them on a material. applyLookup picks the user's
 * table or an identity table and, with grading on, draws it through the grading pass into an
 * internal table, which is kept until SetDirty or until its render texture is not created.
 * applyCorrection works apart from this, with a ramp made from its own curves. The textures are
 * kept as members, so a frame without changes makes none.
 */
#include "game/graphics/effects/ColorTables.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/effects/EffectPass.h"

namespace tw {

namespace {

using Property = ShaderCachedProperties;

constexpr int kCurveSteps = 256;

float curveAt(const AnimationCurve& curve, int step) {
    // Dividing by 255 makes step 0 sample the curve at 0 and step 255 at exactly 1.
    return math::clamp01(curve.evaluate(static_cast<float>(step) / (kCurveSteps - 1)));
}

Vec4 lookupParameters(const Texture& table, float contribution) {
    const Vec2 size = table.size();
    // A strip of 1024 by 32 gives 1/1024, 1/32 and 31: the size of a texel and the highest level
    // of a channel.
    return {1 / size.x, 1 / size.y, size.y - 1, contribution};
}

// The y of the white point that has this x: 0.31271 gives about 0.329.
float StandardIlluminantY(float x) {
    return 2.87f * x - 3 * x * x - 0.27509508f;
}

/// The CAT02 response to the colour of that chromaticity and a luminance of 1.
Vec3 CIExyToLMS(float x, float y) {
    // The three chromaticities add up to 1, so z is 1 - x - y, and dividing by y scales the
    // luminance to 1. y must not be 0.
    const float bigX = x / y;
    const float bigZ = (1 - x - y) / y;
    return {0.7328f * bigX + 0.4296f - 0.1624f * bigZ, -0.7036f * bigX + 1.6975f + 0.0061f * bigZ,
            0.0030f * bigX + 0.0136f + 0.9834f * bigZ};
}

/// Maps how far each channel of the normalised wheel lies from its average.
template <class Map>
Color fromWheel(Color wheel, Map map) {
    const Color color = ColorTables::NormalizeColor(wheel);
    const float average = (color.r + color.g + color.b) / 3;
    return {map(color.r - average), map(color.g - average), map(color.b - average)};
}

} // namespace

// Each texel holds the colour that it stands for, so looking a colour up changes nothing. With dim
// 32, the texel at x = 33, y = 0 is column 1 of square 1: red 1/31, green 0, blue 1/31. dim must
// be at least 2, as level divides by dim - 1.
Ptr<Texture> ColorTables::GenerateIdentityLut(int dim) {
    Bitmap pixels(dim * dim, dim);
    const auto level = [&](int index) { return static_cast<float>(index) / static_cast<float>(dim - 1); };
    for (int y = 0; y < dim; ++y) {
        for (int x = 0; x < dim * dim; ++x) {
            pixels.at(x, y) = Color(level(x % dim), level(y), level(x / dim)).toBytes();
        }
    }
    Ptr<Texture> texture = make<Texture>(std::move(pixels));
    texture->setName("Identity LUT");
    return texture;
}

const Ptr<Texture>& ColorTables::identityLut(int lutSize) {
    // The height alone tells the size, because the width is its square.
    if (!_identityLut || _identityLut->height() != lutSize) {
        _identityLut = GenerateIdentityLut(lutSize);
    }
    return _identityLut;
}

const Ptr<RenderTexture>& ColorTables::internalLutRt(int lutSize) {
    if (!_internalLut || _internalLut->height() != lutSize) {
        _internalLut = make<RenderTexture>(lutSize * lutSize, lutSize);
        _internalLut->setName("Internal LUT");
    }
    return _internalLut;
}

const Ptr<Texture>& ColorTables::curveTexture() {
    if (!_curveTexture) {
        _curveTexture = make<Texture>(Bitmap(kCurveSteps, 1));
        _curveTexture->setName("Curve texture");
    }
    return _curveTexture;
}

void ColorTables::GenCurveTexture(const CurvesSettings& curves) {
    Bitmap pixels(kCurveSteps, 1);
    for (int i = 0; i < kCurveSteps; ++i) {
        // The master curve travels in the alpha channel.
        pixels.at(i, 0) =
            Color(curveAt(curves.red, i), curveAt(curves.green, i), curveAt(curves.blue, i), curveAt(curves.master, i))
                .toBytes();
    }
    curveTexture()->setBitmap(std::move(pixels));
}

Bitmap ColorTables::BakeLUT(int lutSize) {
    // This reads the last bake and does not bake. lutSize must be the size of that bake, since for
    // another one internalLutRt replaces the table with a new texture.
    Graphics::setTarget(internalLutRt(lutSize));
    Bitmap pixels = Graphics::readPixels();
    Graphics::setTarget(nullptr);
    return pixels;
}

bool ColorTables::CheckUserLut(const Texture& texture) {
    // A texture 1024 wide has to be 32 high, the one height at which the strip splits into 32
    // squares.
    validUserLutSize = texture.height() == static_cast<int>(std::sqrt(texture.width()));
    return validUserLutSize;
}

Color ColorTables::NormalizeColor(Color color) {
    const float average = (color.r + color.g + color.b) / 3;
    // (1, 0.5, 0) averages 0.5 and becomes (2, 1, 0), whose average is 1. An average near 0 cannot
    // be divided by and gives the default colour.
    return math::approximately(average, 0) ? Color() : Color(color.r / average, color.g / average, color.b / average);
}

ColorTables::LiftGammaGain ColorTables::GenerateLiftGammaGain(const ColorWheelsSettings& wheels) {
    // A grey wheel has no shift and gives the neutral lift 0, gamma 1 and gain 1. A channel that
    // lies 1 above the average gets lift 0.1, gamma about 0.71 and gain about 1.41.
    return {fromWheel(wheels.shadows, [](float shift) { return shift * 0.1f; }),
            fromWheel(wheels.midtones, [](float shift) { return 1 / std::max(0.01f, std::exp2(shift * 0.5f)); }),
            fromWheel(wheels.highlights, [](float shift) { return std::exp2(shift * 0.5f); })};
}

Vec3 ColorTables::GetWhiteBalance(const BasicsSettings& basics) {
    constexpr float kDaylightX = 0.31271f;
    constexpr Vec3 kDaylightResponse(0.949237f, 1.03542f, 1.08728f);
    // A shift of 1 moves x to 0.26271 and a shift of -1 to 0.41271, twice as far. With no shift
    // and no tint the response matches kDaylightResponse up to rounding, so the balance is 1 for
    // each channel.
    const float x = kDaylightX - basics.temperatureShift * (basics.temperatureShift < 0 ? 0.1f : 0.05f);
    const Vec3 response = CIExyToLMS(x, StandardIlluminantY(x) + basics.tint * 0.05f);
    return {kDaylightResponse.x / response.x, kDaylightResponse.y / response.y, kDaylightResponse.z / response.z};
}

void ColorTables::applyLookup(Material& material, const LUTSettings& lut, const ColorGradingSettings& grading) {
    static const ShaderProperty gradingKeyword = "COLOR_GRADING";
    static const ShaderProperty ditheringKeyword = "ENABLE_DITHERING";
    const int lutSize = static_cast<int>(grading.precision);
    Ptr<Texture> table;
    float contribution = 1;
    if (lut.enabled) {
        // A missing or misshapen texture falls back to the identity table, so the shader still
        // gets a table of valid shape.
        table = lut.texture && CheckUserLut(*lut.texture) ? lut.texture : identityLut(lutSize);
        contribution = lut.contribution;
    }
    if (grading.enabled) {
        // While nothing is rasterized the bake is put off, and _dirty stays set for a later call.
        if (Graphics::isRasterizing() && (_dirty || !internalLutRt(lutSize)->isCreated())) {
            bake(material, grading, table ? table : identityLut(lutSize), contribution);
        }
        table = internalLutRt(lutSize);
        // The bake has already mixed in the user's table by its contribution; passing that on
        // would apply it twice.
        contribution = 1;
    }
    // There is no gamma-space switch to set beside these: the engine draws in gamma space throughout, and the effect
    // shaders are written for it alone.
    material.setKeyword(gradingKeyword, static_cast<bool>(table));
    material.setKeyword(ditheringKeyword, grading.enabled && grading.useDithering);
    if (table) {
        material.setTexture(Property::_LutTex, table);
        material.setVector(Property::_LutParams, lookupParameters(*table, contribution));
    }
}

void ColorTables::bake(Material& material, const ColorGradingSettings& grading, const Ptr<Texture>& userLut,
                       float contribution) {
    const BasicsSettings& basics = grading.basics;
    const LiftGammaGain wheels = GenerateLiftGammaGain(grading.colorWheels);
    // This refills the curve texture that is set on the material further down, so it must come
    // before the blit.
    GenCurveTexture(grading.curves);
    material.setTexture(Property::_UserLutTex, userLut);
    material.setVector(Property::_UserLutParams, lookupParameters(*userLut, contribution));
    material.setVector(Property::_WhiteBalance, {GetWhiteBalance(basics), 0});
    material.setColor(Property::_Lift, wheels.lift);
    material.setColor(Property::_Gamma, wheels.gamma);
    material.setColor(Property::_Gain, wheels.gain);
    // Gamma goes in as its reciprocal, 2 as 0.5, and must not be 0.
    material.setVector(Property::_ContrastGainGamma, {basics.contrast, basics.gain, 1 / basics.gamma, 0});
    material.setFloat(Property::_Vibrance, basics.vibrance);
    material.setVector(Property::_HSV, {basics.hue, basics.saturation, basics.value, 0});
    material.setVector(Property::_ChannelMixerRed, {grading.channelMixer.channels[0], 0});
    material.setVector(Property::_ChannelMixerGreen, {grading.channelMixer.channels[1], 0});
    material.setVector(Property::_ChannelMixerBlue, {grading.channelMixer.channels[2], 0});
    material.setTexture(Property::_CurveTex, curveTexture());

    const int lutSize = static_cast<int>(grading.precision);
    // Drawing the identity table through the grading leaves in each texel the graded form of the
    // colour it stands for.
    Graphics::blit(identityLut(lutSize).get(), internalLutRt(lutSize), material, EffectPass::kBakeLut);
    _dirty = false;
}

void ColorTables::applyCorrection(Material& material, const ColorCorrectionSettings& correction) {
    static const ShaderProperty keyword = "COLOR_CORRECTION";
    material.setKeyword(keyword, correction.enabled);
    if (!correction.enabled) {
        return;
    }
    // Made on first use and again whenever the curves change: no editor tells us of an edit, and a missing ramp would
    // wash the correction out.
    if (!_colorCorrectionRamp || _rampCurves != correction.curves) {
        UpdateColorCorrectionRamp(correction.curves);
    }
    material.setTexture(Property::_ccRamp, _colorCorrectionRamp);
    material.setFloat(Property::_Saturation, correction.saturation);
}

void ColorTables::UpdateColorCorrectionRamp(const CurvesSettings& curves) {
    // Rows 0 to 2 take the red, green and blue curves; the master curve is not used, and the
    // fourth row stays as Bitmap made it.
    Bitmap pixels(kCurveSteps, 4);
    int row = 0;
    for (const AnimationCurve* curve : {&curves.red, &curves.green, &curves.blue}) {
        for (int i = 0; i < kCurveSteps; ++i) {
            const float value = curveAt(*curve, i);
            pixels.at(i, row) = Color(value, value, value).toBytes();
        }
        ++row;
    }
    _colorCorrectionRamp = make<Texture>(std::move(pixels));
    // applyCorrection compares against this copy; without it, curves that differ from the default
    // would rebuild the ramp at every call.
    _rampCurves = curves;
}

} // namespace tw
