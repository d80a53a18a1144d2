#pragma once

#include "base/Record.h"

namespace tw {

/// The divisor between the working screen size and the size of the effect textures.
enum class EffectsDownsample { Downsample2x2 = 2, Downsample4x4 = 4 };
TW_ENUM(EffectsDownsample);

enum class BlurFilter {
    Gaussian7x7,
    Gaussian9x9,
    Gaussian11x11,
    Gaussian13x13,
    Gaussian15x15,
    Gaussian17x17,
    Kawase2Pass,
    Kawase3Pass,
    Kawase4Pass,
};
TW_ENUM(BlurFilter);

enum class TextureEffect { Blur };

} // namespace tw
