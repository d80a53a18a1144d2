/*
 * Turns the bracketed texts of a hero's two paint slots into button positions and shading values.
 * The position getters split a text and pick a pair of numbers from it; the shading getters scan a
 * text letter by letter and return the ordinary or the metal half of the result.
 */
#include "game/data/heroes/GOHeroCustomization.h"

#include "base/Fields.h"
#include "base/Text.h"

namespace tw {
namespace {

// Has to equal the defaults of ColorShaderParams, since parseColors takes this value to mean not
// yet filled.
constexpr float kUnset = -1;
constexpr int kCustomizationEntry = 0;
constexpr int kRecolorEntry = 2;

struct SlotColors {
    ColorShaderParams ordinary;
    ColorShaderParams metal;
};

List<std::string> entriesOf(const std::string& positions) {
    return text::splitAny(text::replace(text::replace(positions, "[", ""), "]", ""), "; ");
}

// For "[10;20;30]", first 0 gives {10, 20} and first 2 gives {30, 0}.
Vec2 pairAt(const List<std::string>& entries, int first) {
    const auto number = [&](int index) {
        return entries.hasIndex(index) ? text::tryParseFloat(entries[index]).value_or(0) : 0;
    };
    return {number(first), number(first + 1)};
}

/// The number after the letter at `position` and its separator; 0 unless a ";" or "]" ends it.
float numberAfter(std::string_view params, std::size_t position) {
    const std::size_t start = position + 2;
    // In "[b:1.2;c:0.8]" the "b" is at 1, so the number runs from 3 up to the ";" at 6. A start
    // past the end of the text finds nothing, so substr is not reached.
    const std::size_t end = params.find_first_of(";]", start);
    return end == std::string_view::npos ? 0 : text::tryParseFloat(params.substr(start, end - start)).value_or(0);
}

SlotColors parseColors(std::string_view params) {
    SlotColors colors;
    // "[b:1.2;c:0.8;b:0.9;c:1.1;g:0.4]" gives ordinary 1.2 and 0.8, and metal 0.9, 1.1 and gloss
    // 0.4. The order of the entries matters, as a "b" goes to metal once the ordinary brightness
    // is filled.
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i] == 'b') {
            (colors.ordinary.brightness == kUnset ? colors.ordinary : colors.metal).brightness = numberAfter(params, i);
        } else if (params[i] == 'c') {
            (colors.ordinary.contrast == kUnset ? colors.ordinary : colors.metal).contrast = numberAfter(params, i);
        } else if (params[i] == 'g') {
            colors.metal.gloss = numberAfter(params, i);
        }
    }
    return colors;
}

} // namespace

TW_FIELDS(GOHeroCustomization, slot1_positions, slot2_positions, slot1_color_params, slot2_color_params, overrideColor);

List<std::string> GOHeroCustomization::slot1() const {
    return entriesOf(slot1_positions);
}

List<std::string> GOHeroCustomization::slot2() const {
    return entriesOf(slot2_positions);
}

Vec2 GOHeroCustomization::slot1Customization() const {
    return pairAt(slot1(), kCustomizationEntry);
}

Vec2 GOHeroCustomization::slot2Customization() const {
    return pairAt(slot2(), kCustomizationEntry);
}

Vec2 GOHeroCustomization::slot1Recolor() const {
    return pairAt(slot1(), kRecolorEntry);
}

Vec2 GOHeroCustomization::slot2Recolor() const {
    return pairAt(slot2(), kRecolorEntry);
}

GOHeroCustomization::SlotParams GOHeroCustomization::colorShaderParams() const {
    return {parseColors(slot1_color_params).ordinary, parseColors(slot2_color_params).ordinary};
}

GOHeroCustomization::SlotParams GOHeroCustomization::colorShaderParamsMetal() const {
    return {parseColors(slot1_color_params).metal, parseColors(slot2_color_params).metal};
}

} // namespace tw
