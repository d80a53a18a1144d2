#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace tw {

struct SoundData;

/// A sound from a "wav" file.
class AudioClip : public Asset {
public:
    explicit AudioClip(SoundData data);

    /// Throws unless the bytes are a WAV file of 16-bit mono or stereo sound. The samples stay in the bytes: music runs
    /// to megabytes, and every copy of it would delay the start.
    static Ptr<AudioClip> read(std::string bytes);

    const std::shared_ptr<const SoundData>& data() const { return _data; }

private:
    std::shared_ptr<const SoundData> _data;
};

} // namespace tw
