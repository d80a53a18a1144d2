#pragma once

#include <cstdint>

namespace tw {

/// A sound that was started. It need not be kept, and stays safe to use after the sound has ended.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::uint64_t voice) : _voice(voice) {}

    bool isPlaying() const;
    void setLoop(bool loop) const;
    void stop(float fadeSeconds = 0) const;

    std::uint64_t voice() const { return _voice; }

private:
    std::uint64_t _voice = 0;
};

} // namespace tw
