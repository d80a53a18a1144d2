#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"

#include <array>

namespace tw {

/// How a paint is shaded; -1 leaves a value as the material has it.
struct ColorShaderParams {
    float brightness = -1;
    float contrast = -1;
    float gloss = -1;
};

/// The two paint slots of a hero's appearance, as written in its template.
struct GOHeroCustomization : Record {
    using SlotParams = std::array<ColorShaderParams, 2>;

    // "[x;y;u;v]": where the slot's button stands while customizing and while recolouring.
    std::string slot1_positions;
    std::string slot2_positions;

    // "[b:1.2;c:0.8;b:0.9;c:1.1;g:0.4]": a second "b" or "c", and the "g", are for metal paints.
    std::string slot1_color_params;
    std::string slot2_color_params;

    std::string overrideColor;

    List<std::string> slot1() const;
    List<std::string> slot2() const;

    // A number that is missing or unreadable counts as 0.
    Vec2 slot1Customization() const;
    Vec2 slot2Customization() const;
    Vec2 slot1Recolor() const;
    Vec2 slot2Recolor() const;

    // Parsed again on every read rather than kept from the first: the texts come from a template, which nothing
    // writes after loading, so each read gives what a kept copy would.
    SlotParams colorShaderParams() const;
    SlotParams colorShaderParamsMetal() const;

    TW_RECORD(GOHeroCustomization);
};

} // namespace tw
