/*
 * Generates and shapes mono sound held as float samples at one fixed rate. Tones come from tables
 * built on first use, and noise from a seeded generator. The shaping methods leave their source
 * alone and return a changed copy, whereas mixing alters the signal it is called on and returns
 * it, so both can be chained. Filters, echoes and diffusion run sample by sample over a working
 * copy, carrying their state from one sample to the next.
 */
#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::sounds {
namespace {

constexpr float kPi = 3.14159265f;
constexpr size_t kTableSize = 2048;
constexpr int kHarmonics = 14;
constexpr float kVibratoHertz = 5.5f;
// Slides and wavers are slow, so they are worked out once for a run of samples.
constexpr size_t kControlStep = 32;

using Table = std::array<float, kTableSize>;

size_t toSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Slides by equal ratios, not equal steps: from 200 to 800 Hz the midpoint is 400 Hz, one octave
// from each end. The start must not be zero, since it is the divisor.
float frequencyAt(Sweep sweep, size_t index, size_t count) {
    return sweep.from * std::pow(sweep.to / sweep.from, static_cast<float>(index) / static_cast<float>(count));
}

float harmonicStrength(Wave wave, int harmonic) {
    const auto n = static_cast<float>(harmonic);
    const bool odd = harmonic % 2 == 1;
    switch (wave) {
    case Wave::Sine:
        return harmonic == 1 ? 1.0f : 0.0f;
    case Wave::Triangle:
        return odd ? 0.8f / (n * n) : 0.0f;
    case Wave::Saw:
        return 0.6f / n;
    case Wave::Reed:
        return (odd ? 0.7f : 0.35f) / n;
    }
    return 0;
}

// Holds one cycle of the wave. Each harmonic fits a whole number of times into the table, so
// reading can wrap from the end to the start without a jump.
Table makeTable(Wave wave) {
    Table table{};
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        const float strength = harmonicStrength(wave, harmonic);
        for (size_t i = 0; i < kTableSize; ++i) {
            table[i] += strength * std::sin(2 * kPi * static_cast<float>(harmonic * i) / kTableSize);
        }
    }
    return table;
}

const Table& tableOf(Wave wave) {
    // The order must follow the Wave enumerators, because their values are the indexes here.
    static const std::array tables{makeTable(Wave::Sine), makeTable(Wave::Triangle), makeTable(Wave::Saw),
                                   makeTable(Wave::Reed)};
    return tables.at(static_cast<size_t>(wave));
}

enum class Band { Low, Middle, High };

// A state-variable filter in the form that stays stable while its frequency moves.
Signal filtered(Signal signal, Band band, Sweep hertz, float sharpness) {
    const float damping = 1 / sharpness;
    const size_t count = signal.samples.size();
    float* samples = signal.samples.data();
    float gain = 0;
    float first = 0;
    float second = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % kControlStep == 0) {
            // The tangent grows without limit as the share nears 0.5, so it is capped at 0.45, or
            // 14400 Hz. It is worked out once for 32 samples, which is 1 ms.
            gain = std::tan(kPi * std::min(frequencyAt(hertz, i, count) / kSampleRate, 0.45f));
        }
        const float middle = (first + gain * (samples[i] - second)) / (1 + gain * (gain + damping));
        const float low = second + gain * middle;
        const float high = samples[i] - damping * middle - low;
        // These two values are the filter's memory and must be updated after the outputs are
        // found, since the next sample builds on them.
        first = 2 * middle - first;
        second = 2 * low - second;
        // The middle band would peak at the sharpness; the damping is its inverse and brings the
        // peak back to 1.
        samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return signal;
}

// Repeats the signal at a fixed delay, fading by a factor of 0.001 over the tail. A delay of
// 0.0297 s with a tail of 1.4 s keeps about 0.86 each time round.
Signal combEchoes(Signal signal, float delaySeconds, float tailSeconds) {
    const size_t delay = toSamples(delaySeconds);
    const float feedback = std::pow(0.001f, delaySeconds / tailSeconds);
    const size_t count = signal.samples.size();
    float* samples = signal.samples.data();
    float muffled = 0;
    for (size_t i = delay; i < count; ++i) {
        // The delayed sample already holds earlier echoes, which is how they repeat. Smoothing it
        // makes each round duller than the last, as soft walls would.
        muffled += (samples[i - delay] - muffled) * 0.55f;
        samples[i] += muffled * feedback;
    }
    return signal;
}

// Smears echoes in time without favouring any pitch, by feeding a short delay line forwards and
// backwards by equal amounts. The delay must come to at least one sample, or the line would be
// empty.
void diffuse(Signal& signal, float delaySeconds) {
    constexpr float kSpread = 0.6f;
    std::vector<float> line(toSamples(delaySeconds));
    size_t cursor = 0;
    for (float& sample : signal.samples) {
        const float delayed = line[cursor];
        line[cursor] = sample + delayed * kSpread;
        sample = delayed - line[cursor] * kSpread;
        cursor = (cursor + 1) % line.size();
    }
}

} // namespace

Signal Signal::silence(float seconds) {
    Signal signal;
    signal.samples.resize(toSamples(seconds));
    return signal;
}

Signal Signal::tone(Wave wave, Sweep hertz, float seconds, float vibrato) {
    Signal signal = silence(seconds);
    const float* table = tableOf(wave).data();
    const size_t count = signal.samples.size();
    float* samples = signal.samples.data();
    float phase = 0;
    float step = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % kControlStep == 0) {
            const float waver = 1 + vibrato * std::sin(2 * kPi * kVibratoHertz * static_cast<float>(i) / kSampleRate);
            // The step is in table entries per sample: 440 Hz moves 440 * 2048 / 32000 = 28.16
            // entries.
            step = frequencyAt(hertz, i, count) * waver * kTableSize / kSampleRate;
        }
        samples[i] = table[static_cast<size_t>(phase)];
        // The phase is accumulated rather than computed from the time, so a changing frequency
        // bends the wave without a click.
        phase += step;
        if (phase >= kTableSize) {
            phase -= kTableSize;
        }
    }
    return signal;
}

// A longer noise from the same seed begins with the same samples, so layers that should differ
// need different seeds.
Signal Signal::noise(float seconds, uint32_t seed) {
    Signal signal = silence(seconds);
    Dice dice(seed);
    for (float& sample : signal.samples) {
        sample = dice.between(-1, 1);
    }
    return signal;
}

Signal Signal::lowPass(Sweep hertz) const {
    // This sharpness keeps the response flat up to the cut, with no bump at the corner.
    return filtered(*this, Band::Low, hertz, 0.707f);
}

Signal Signal::highPass(Sweep hertz) const {
    return filtered(*this, Band::High, hertz, 0.707f);
}

Signal Signal::bandPass(Sweep hertz, float sharpness) const {
    return filtered(*this, Band::Middle, hertz, sharpness);
}

Signal Signal::struck(float attackSeconds) const {
    Signal result = held(attackSeconds, 0.005f);
    // The fall is spread over the whole signal and reaches 0.4 percent at the end whatever the
    // length, so a longer signal dies away more slowly.
    const float fall = std::pow(0.004f, 1 / static_cast<float>(samples.size()));
    float level = 1;
    for (float& sample : result.samples) {
        sample *= level;
        level *= fall;
    }
    return result;
}

// Both ramps are cut to the signal's length, and where they overlap their gains multiply. A time
// of zero skips its loop, so nothing is divided by zero.
Signal Signal::held(float attackSeconds, float releaseSeconds) const {
    Signal result = *this;
    const size_t count = samples.size();
    const size_t attack = std::min(toSamples(attackSeconds), count);
    const size_t release = std::min(toSamples(releaseSeconds), count);
    for (size_t i = 0; i < attack; ++i) {
        result.samples[i] *= static_cast<float>(i) / static_cast<float>(attack);
    }
    for (size_t i = 0; i < release; ++i) {
        result.samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
    }
    return result;
}

Signal Signal::surging(float swellsPerSecond, uint32_t seed) const {
    Signal result = *this;
    Dice dice(seed);
    const size_t span = toSamples(1 / swellsPerSecond);
    float from = 0;
    float to = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % span == 0) {
            // Each swell starts from the level where the last one ended, which keeps the loudness
            // free of jumps.
            from = to;
            to = dice.between(0.2f, 1);
        }
        result.samples[i] *= from + (to - from) * static_cast<float>(i % span) / static_cast<float>(span);
    }
    return result;
}

// The signal must hold some sound, because its own peak is the divisor.
Signal Signal::withPeak(float wanted) const {
    return Signal().add(*this, wanted / peak());
}

Signal Signal::inRoom(float wetness, float tailSeconds, float size) const {
    Signal dry = *this;
    // The added silence gives the echoes somewhere to ring after the sound has ended.
    dry.samples.resize(samples.size() + toSamples(tailSeconds));
    Signal wet;
    // The unequal delays keep the four sets of echoes from falling together, and the size scales
    // them all.
    for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) {
        wet.add(combEchoes(dry, delay * size, tailSeconds), 0.25f);
    }
    // Four combs at a quarter each add up to one copy of the dry sound plus echoes. Taking that
    // copy away leaves the echoes alone, so the wetness does not change the direct sound.
    wet.add(dry, -1);
    diffuse(wet, 0.005f * size);
    diffuse(wet, 0.0017f * size);
    return dry.add(wet, wetness).held(0, 0.02f);
}

Signal Signal::looped(float seconds) const {
    Signal loop = silence(seconds);
    const size_t length = loop.samples.size();
    for (size_t i = 0; i < samples.size(); ++i) {
        // The remainder brings every sample past the end back to the start, even over several loop
        // lengths. A signal shorter than the loop is followed by silence.
        loop.samples[i % length] += samples[i];
    }
    return loop;
}

Signal& Signal::add(const Signal& other, float gain, float atSeconds) {
    const size_t start = toSamples(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    // The pointer is taken after the resize, which may move the samples.
    float* target = samples.data() + start;
    for (const float sample : other.samples) {
        *target++ += sample * gain;
    }
    return *this;
}

float Signal::peak() const {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

} // namespace tw::sounds
