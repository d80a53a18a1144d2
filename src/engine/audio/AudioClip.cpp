#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace tw {

AudioClip::AudioClip(SoundData data) : _data(std::make_shared<SoundData>(std::move(data))) {}

Ptr<AudioClip> AudioClip::read(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &buffer, &size)) {
        throw Error(std::string("not a WAV file: ") + SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || format.freq <= 0) {
        throw Error("a sound must be 16-bit mono or stereo");
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
    return make<AudioClip>(SoundData{{samples, samples + size / sizeof *samples}, format.channels, format.freq});
}

} // namespace tw
