#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace tw {

/// Decoded sound: one channel, or two interleaved. Shared with the sound device's thread, so it never changes.
struct SoundData {
    /// Within `storage`, which may hold more than these, such as the whole file that they were read from.
    std::span<const std::int16_t> samples;
    int channels = 1;
    int sampleRate = 1;
    std::shared_ptr<const void> storage;

    static SoundData of(std::vector<std::int16_t> samples, int channels, int sampleRate);
    size_t frameCount() const { return samples.size() / channels; }
};

enum class AudioBus { Effects, Music };

struct VoiceSettings {
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    float pitch = 1;
    float delay = 0;
    float fadeIn = 0;
    bool loop = false;
};

/// Sums the playing voices into a stereo signal. The game calls it from the main thread while the device pulls
/// `render` from its own. An id stays safe to use after its voice has ended; 0 is never one.
class Mixer {
public:
    using VoiceId = std::uint64_t;
    static constexpr int kSampleRate = 48000;
    static constexpr size_t kMaxVoices = 48;

    /// With every voice taken, the oldest effect that does not loop makes room.
    VoiceId play(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings);
    bool isPlaying(VoiceId id) const;
    bool isLooping(VoiceId id) const;
    void setVolume(VoiceId id, float volume, float pan);
    void setLoop(VoiceId id, bool loop);
    /// Fades out, over a few milliseconds at the least so that nothing clicks.
    void stop(VoiceId id, float fadeSeconds = 0);
    void setBusVolume(AudioBus bus, float volume);

    /// Fills `output` with the next frames, left and right interleaved.
    void render(std::span<float> output);
    /// Lets time pass unheard, for when there is no device.
    void skip(float seconds);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SoundData> sound;
        VoiceSettings settings;
        /// In frames of the sound; negative while the delay lasts.
        double position = 0;
        float fade = 1;
        float fadePerFrame = 0;
        /// The gains of the last frame. They glide to new settings, since a jump would be heard.
        std::array<float, 2> gains{};

        double step() const;
        void advance(double frames);
        bool ended() const;
    };

    std::array<float, 2> gainsOf(const VoiceSettings& settings) const;
    void mix(Voice& voice, std::span<float> output) const;
    Voice* find(VoiceId id);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::array<float, 2> _busVolumes{1, 1};
    VoiceId _lastId = 0;
};

} // namespace tw
