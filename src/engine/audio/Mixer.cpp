/*
 * Keeps a list of voices and sums them into stereo, or just moves them along when nobody listens.
 * Calls from the game add voices or change their settings; `render` and `skip` read those
 * settings, advance the voices and drop those that have ended. One mutex guards the voices, the
 * ids and the bus volumes. The public methods take it and the private helpers count on it being
 * held, so a helper must not call a public method.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float kShortestFade = 0.005f;
// The most a gain may move in one frame: 1 / (0.005 * 48000) = 1/240, so silence to full takes 5
// ms.
constexpr float kGlidePerFrame = 1 / (kShortestFade * Mixer::kSampleRate);
// Stays above zero, as a voice without a step would never reach its end.
constexpr float kLowestPitch = 0.01f;
constexpr float kFullScale = 32768;

// The part of a full fade that passes in one frame: 1 second gives 1/48000. Zero seconds count as
// the shortest fade, which also keeps the divisor above zero.
float fadeRate(float seconds) {
    return 1 / (std::max(seconds, kShortestFade) * Mixer::kSampleRate);
}

/// Leaves ordinary levels alone and bends a pile-up of loud sounds under full scale.
float limited(float sample) {
    // A sum of 1.0 is 0.2 over the knee and comes out as 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float kKnee = 0.8f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

float sampleAt(const SoundData& sound, double position, int side, bool loop) {
    const auto frame = static_cast<size_t>(position);
    // After the last frame a loop blends into its first one, while other sounds hold the last.
    const size_t next = frame + 1 < sound.frameCount() ? frame + 1 : loop ? 0 : frame;
    // Both sides of a mono sound read channel 0.
    const int channel = std::min(side, sound.channels - 1);
    const float from = sound.samples[frame * sound.channels + channel];
    const float to = sound.samples[next * sound.channels + channel];
    return (from + (to - from) * static_cast<float>(position - static_cast<double>(frame))) / kFullScale;
}

} // namespace

SoundData SoundData::of(std::vector<std::int16_t> samples, int channels, int sampleRate) {
    const auto storage = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    return {*storage, channels, sampleRate, storage};
}

double Mixer::Voice::step() const {
    // Frames of the sound per frame of output: 44100 Hz at pitch 1 gives 0.91875.
    return static_cast<double>(std::max(settings.pitch, kLowestPitch)) * sound->sampleRate / kSampleRate;
}

void Mixer::Voice::advance(double frames) {
    position += frames * step();
    const auto length = static_cast<double>(sound->frameCount());
    // One call from `skip` can cover several rounds, hence a remainder: position 250 in a loop of
    // 100 frames becomes 50.
    if (settings.loop && position >= length) {
        position = std::fmod(position, length);
    }
    fade = std::clamp(fade + fadePerFrame * static_cast<float>(frames), 0.0f, 1.0f);
}

bool Mixer::Voice::ended() const {
    // A fade-in starts at zero too, so only a falling fade ends the voice.
    return position >= static_cast<double>(sound->frameCount()) || (fadePerFrame < 0 && fade == 0);
}

Mixer::VoiceId Mixer::play(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings) {
    const std::scoped_lock lock(_mutex);
    if (sound->frameCount() == 0) {
        return 0;
    }
    if (_voices.size() >= kMaxVoices) {
        // New voices go to the back, so the first match is the oldest. When only music and loops
        // are playing, the new sound is refused.
        const auto oldest = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) {
            return voice.settings.bus == AudioBus::Effects && !voice.settings.loop;
        });
        if (oldest == _voices.end()) {
            return 0;
        }
        _voices.erase(oldest);
    }
    Voice& voice = _voices.emplace_back();
    voice.id = ++_lastId;
    voice.sound = std::move(sound);
    voice.settings = settings;
    // Counted in the sound's own frames, so that stepping reaches 0 on time: half a second at
    // 44100 Hz and pitch 1 starts at -22050.
    voice.position = -static_cast<double>(settings.delay) * kSampleRate * voice.step();
    voice.gains = gainsOf(settings);
    if (settings.fadeIn > 0) {
        voice.fade = 0;
        voice.fadePerFrame = fadeRate(settings.fadeIn);
    }
    return voice.id;
}

bool Mixer::isPlaying(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    return std::any_of(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
}

bool Mixer::isLooping(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    return std::any_of(_voices.begin(), _voices.end(),
                       [id](const Voice& voice) { return voice.id == id && voice.settings.loop; });
}

void Mixer::setVolume(VoiceId id, float volume, float pan) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = find(id)) {
        voice->settings.volume = volume;
        voice->settings.pan = pan;
    }
}

void Mixer::setLoop(VoiceId id, bool loop) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = find(id)) {
        voice->settings.loop = loop;
    }
}

void Mixer::stop(VoiceId id, float fadeSeconds) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = find(id)) {
        // The steeper fall wins, so a second stop can shorten a fade-out but not stretch it.
        voice->fadePerFrame = std::min(voice->fadePerFrame, -fadeRate(fadeSeconds));
    }
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
    const std::scoped_lock lock(_mutex);
    _busVolumes[static_cast<size_t>(bus)] = volume;
}

void Mixer::render(std::span<float> output) {
    const std::scoped_lock lock(_mutex);
    // `mix` adds to what is there, so the buffer must start silent.
    std::fill(output.begin(), output.end(), 0.0f);
    for (Voice& voice : _voices) {
        mix(voice, output);
    }
    std::transform(output.begin(), output.end(), output.begin(), limited);
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended(); });
}

void Mixer::skip(float seconds) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        voice.advance(static_cast<double>(seconds) * kSampleRate);
        voice.gains = gainsOf(voice.settings);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended(); });
}

std::array<float, 2> Mixer::gainsOf(const VoiceSettings& settings) const {
    const float volume = settings.volume * _busVolumes[static_cast<size_t>(settings.bus)];
    // Pan only lowers the far side: at 0.5 the left gets half the volume and the right all of it.
    return {volume * std::min(1.0f, 1 - settings.pan), volume * std::min(1.0f, 1 + settings.pan)};
}

void Mixer::mix(Voice& voice, std::span<float> output) const {
    const std::array<float, 2> wanted = gainsOf(voice.settings);
    for (size_t i = 0; i + 1 < output.size() && !voice.ended(); i += 2) {
        for (int side = 0; side < 2; ++side) {
            float& gain = voice.gains[side];
            gain = std::clamp(wanted[side], gain - kGlidePerFrame, gain + kGlidePerFrame);
            if (voice.position >= 0) {
                output[i + side] +=
                    sampleAt(*voice.sound, voice.position, side, voice.settings.loop) * gain * voice.fade;
            }
        }
        voice.advance(1);
    }
}

// The pointer holds only until `_voices` changes, so it must not outlive the caller's lock.
Mixer::Voice* Mixer::find(VoiceId id) {
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == _voices.end() ? nullptr : &*found;
}

} // namespace tw
