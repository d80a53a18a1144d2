#pragma once

#include <cstdint>
#include <vector>

namespace tw::sounds {

constexpr int kSampleRate = 32000;

/// A frequency that slides from one value to another over a whole signal, evenly to the ear.
struct Sweep {
    Sweep(float steady) : from(steady), to(steady) {}
    Sweep(float start, float end) : from(start), to(end) {}

    float from;
    float to;
};

enum class Wave { Sine, Triangle, Saw, Reed };

/// A stretch of mono sound. The shaping operations return a new signal, so that a recipe reads as one chain.
class Signal {
public:
    Signal() = default;
    static Signal silence(float seconds);
    /// `vibrato` is the depth of a slow waver, as a share of the frequency.
    static Signal tone(Wave wave, Sweep hertz, float seconds, float vibrato = 0);
    static Signal noise(float seconds, uint32_t seed);

    Signal lowPass(Sweep hertz) const;
    Signal highPass(Sweep hertz) const;
    Signal bandPass(Sweep hertz, float sharpness) const;

    /// Struck: a quick rise, then a fall that has died away by the end.
    Signal struck(float attackSeconds = 0.002f) const;
    /// Blown or bowed: rises, holds, and is released at the end.
    Signal held(float attackSeconds, float releaseSeconds) const;
    /// Follows a slow random swell, as thunder and surf do.
    Signal surging(float swellsPerSecond, uint32_t seed) const;
    Signal withPeak(float peak) const;
    /// Adds the echoes of a room; rooms of different `size` make the two sides of a stereo picture.
    Signal inRoom(float wetness, float tailSeconds, float size = 1) const;
    /// Cuts to a length and folds what rang on past it over the start, so that it repeats without a seam.
    Signal looped(float seconds) const;

    /// Mixes another signal in, growing to hold it.
    Signal& add(const Signal& other, float gain = 1, float atSeconds = 0);

    float peak() const;

    std::vector<float> samples;
};

/// Noise that is the same on every machine, so that the generated files are too.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed * 2654435761U + 1) {}

    float between(float low, float high) {
        _state = _state * 1664525U + 1013904223U;
        return low + (high - low) * static_cast<float>(_state >> 8) / 16777216.0f;
    }

private:
    uint32_t _state;
};

} // namespace tw::sounds
