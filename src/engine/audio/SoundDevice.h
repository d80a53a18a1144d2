#pragma once

#include <cstdint>

namespace tw {

class Mixer;

/// The loudspeakers, which pull a mixer's output from a thread of their own for as long as this object lives.
class SoundDevice {
public:
    /// Throws when there is no device.
    explicit SoundDevice(Mixer& mixer);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    void setPaused(bool paused);

private:
    std::uint32_t _id = 0;
};

} // namespace tw
