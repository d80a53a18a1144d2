#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/math/Vec.h"

namespace tw {

/// Mixes the next stretch of sound as the device would, and gives its peaks: the left in x and the right in y.
inline Vec2 mixedPeaks(float seconds = 0.1f) {
    std::vector<float> samples(2 * static_cast<size_t>(seconds * Mixer::kSampleRate));
    Audio::mixer().render(samples);
    Vec2 peaks;
    for (size_t i = 0; i < samples.size(); i += 2) {
        peaks = Vec2::max(peaks, {std::abs(samples[i]), std::abs(samples[i + 1])});
    }
    return peaks;
}

} // namespace tw
