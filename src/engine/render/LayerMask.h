#pragma once

#include "engine/scene/Layers.h"

namespace tw {

/// A set of layers that acts as its bit mask. As a field, a template may write it as `[Default, Water]` or
/// `{except: [UI]}`.
struct LayerMask {
    constexpr LayerMask(int mask = Layers::kEverything) : bits(mask) {}
    constexpr operator int() const { return bits; }

    int bits;
};

} // namespace tw
