#pragma once

#include "base/Random.h"

namespace tw {

constexpr std::uint64_t kVisualSeed = 1719;

/// Chance that only changes how things look. It starts from the same seed with every engine, so pictures repeat.
inline Random& visualRandom() {
    static Random random(kVisualSeed);
    return random;
}

} // namespace tw
