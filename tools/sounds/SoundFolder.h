#pragma once

#include <filesystem>
#include <string>

#include "Signal.h"

namespace tw::sounds {

/// Writes finished sounds as 16-bit WAV files under one folder, each scaled to the peak that sets its place in the mix.
class SoundFolder {
public:
    explicit SoundFolder(std::filesystem::path root) : _root(std::move(root)) {}

    void save(const std::string& name, const Signal& mono, float peak) const;
    void save(const std::string& name, const Signal& left, const Signal& right, float peak) const;

private:
    void write(const std::string& name, const Signal& interleaved, uint32_t channels) const;

    std::filesystem::path _root;
};

void makeInterfaceSounds(const SoundFolder& folder);
void makeBattleSounds(const SoundFolder& folder);
void makeSeaSounds(const SoundFolder& folder);
void makeMusic(const SoundFolder& folder);

} // namespace tw::sounds
