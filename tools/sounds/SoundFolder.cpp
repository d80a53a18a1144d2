/*
 * Scales signals to a peak and writes them as 16-bit WAV files, creating folders as needed. A
 * stereo pair is first woven into one signal, so both ways of saving end in the same writer. A
 * failed write is thrown as an exception.
 */
#include "SoundFolder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tw::sounds {
namespace {

// Writes the lowest byte first, as WAV requires: 32000 in four bytes is 00 7D 00 00.
void appendNumber(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

std::string wavHeader(uint32_t dataSize, uint32_t channels) {
    constexpr uint32_t kPlainSamples = 1;
    std::string bytes = "RIFF";
    // The count covers what follows this field: 4 + 24 + 8 header bytes and the data.
    appendNumber(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendNumber(bytes, 16, 4);
    appendNumber(bytes, kPlainSamples, 2);
    appendNumber(bytes, channels, 2);
    appendNumber(bytes, kSampleRate, 4);
    appendNumber(bytes, kSampleRate * channels * 2, 4);
    appendNumber(bytes, channels * 2, 2);
    appendNumber(bytes, 16, 2);
    bytes += "data";
    appendNumber(bytes, dataSize, 4);
    return bytes;
}

} // namespace

void SoundFolder::save(const std::string& name, const Signal& mono, float peak) const {
    write(name, mono.withPeak(peak), 1);
}

void SoundFolder::save(const std::string& name, const Signal& left, const Signal& right, float peak) const {
    Signal interleaved;
    // The shorter side sets the length.
    interleaved.samples.resize(2 * std::min(left.samples.size(), right.samples.size()));
    for (size_t i = 0; i < interleaved.samples.size(); ++i) {
        interleaved.samples[i] = (i % 2 == 0 ? left : right).samples[i / 2];
    }
    // One scale for both sides keeps their balance.
    write(name, interleaved.withPeak(peak), 2);
}

void SoundFolder::write(const std::string& name, const Signal& interleaved, uint32_t channels) const {
    std::string bytes = wavHeader(static_cast<uint32_t>(interleaved.samples.size() * 2), channels);
    for (const float sample : interleaved.samples) {
        // Going through int keeps the sign bits: -1 becomes -32767, stored as 01 80. The peak must
        // not exceed 1.
        appendNumber(bytes, static_cast<uint32_t>(static_cast<int>(sample * 32767)), 2);
    }
    const std::filesystem::path path = _root / (name + ".wav");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light before the check.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace tw::sounds
