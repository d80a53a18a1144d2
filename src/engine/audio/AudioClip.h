#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string_view>

namespace tw {

struct SoundData;

/// A sound from a "wav" file.
class AudioClip : public Asset {
public:
    explicit AudioClip(SoundData data);

    /// Throws unless the bytes are a WAV file of 16-bit mono or stereo sound.
    static Ptr<AudioClip> read(std::string_view bytes);

    const std::shared_ptr<const SoundData>& data() const { return _data; }

private:
    std::shared_ptr<const SoundData> _data;
};

} // namespace tw
