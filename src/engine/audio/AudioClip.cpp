/*
 * Turns the bytes of a WAV file into shared `SoundData`. `read` moves the bytes into shared
 * storage, walks the chunks for a format and a block of samples, checks both, and then points a
 * span straight into those bytes. The storage travels with the span, so the samples live as long
 * as the sound data that uses them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"

#include <bit>
#include <cstring>
#include <optional>

namespace tw {
namespace {

static_assert(std::endian::native == std::endian::little, "the samples of a file are used as they stand");

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kShortestFormat = 16;
constexpr std::size_t kExtensibleFormat = 26;
constexpr unsigned kPcm = 1;
constexpr unsigned kExtensible = 0xFFFE;
constexpr unsigned kSampleBits = 16;

// Builds the value from its highest byte down: the bytes 0x44 0xAC with a width of 2 give 0xAC44,
// or 44100. The caller makes sure that `at + width` lies within `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int index = width - 1; index >= 0; --index) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

struct Format {
    unsigned channels = 0;
    unsigned sampleRate = 0;
};

/// Plain 16-bit PCM, or the extensible header's form of it.
std::optional<Format> formatOf(std::string_view chunk) {
    if (chunk.size() < kShortestFormat) {
        return std::nullopt;
    }
    unsigned encoding = littleEndian(chunk, 0, 2);
    // The extensible header keeps its actual encoding at offset 24, so at least 26 bytes are
    // needed to read it. A shorter chunk keeps 0xFFFE and is refused below.
    if (encoding == kExtensible && chunk.size() >= kExtensibleFormat) {
        encoding = littleEndian(chunk, 24, 2);
    }
    if (encoding != kPcm || littleEndian(chunk, 14, 2) != kSampleBits) {
        return std::nullopt;
    }
    return Format{littleEndian(chunk, 2, 2), littleEndian(chunk, 4, 4)};
}

} // namespace

AudioClip::AudioClip(SoundData data) : _data(std::make_shared<SoundData>(std::move(data))) {}

Ptr<AudioClip> AudioClip::read(std::string bytes) {
    const auto file = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view whole(*file);
    if (whole.size() < kRiffHeaderSize || !whole.starts_with("RIFF") || whole.substr(8, 4) != "WAVE") {
        throw Error("not a WAV file");
    }
    std::optional<Format> format;
    std::optional<std::string_view> samples;
    // A chunk that claims more than is left is cut at the file's end, and chunks of an odd size are padded.
    for (std::size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= whole.size();) {
        const std::string_view name = whole.substr(at, 4);
        const std::size_t size = littleEndian(whole, at + 4, 4);
        const std::string_view chunk = whole.substr(at + kChunkHeaderSize, size);
        if (name == "fmt ") {
            format = formatOf(chunk);
            if (!format) {
                throw Error("a sound must be 16-bit mono or stereo");
            }
        } else if (name == "data" && !samples) {
            samples = chunk;
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    if (!format || !samples) {
        throw Error("not a WAV file: it has no format or no samples");
    }
    // Neither may be zero: `frameCount` divides by the channels, and a rate of zero would give a
    // voice that never moves towards its end.
    if (format->channels < 1 || format->channels > 2 || format->sampleRate == 0) {
        throw Error("a sound must be 16-bit mono or stereo");
    }
    const int channels = static_cast<int>(format->channels);
    const int sampleRate = static_cast<int>(format->sampleRate);
    // The division drops an odd byte at the end.
    const std::size_t count = samples->size() / sizeof(std::int16_t);
    // Chunks start at even offsets, so only a damaged file needs its samples moved to where they can be read.
    if (reinterpret_cast<std::uintptr_t>(samples->data()) % alignof(std::int16_t) != 0) {
        std::vector<std::int16_t> aligned(count);
        std::memcpy(aligned.data(), samples->data(), count * sizeof(std::int16_t));
        return make<AudioClip>(SoundData::of(std::move(aligned), channels, sampleRate));
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(samples->data());
    return make<AudioClip>(SoundData{{first, count}, channels, sampleRate, file});
}

} // namespace tw
