/*
 * Opens the default SDL audio output, whose thread then fills its buffers through a mixer's
 * `render`. The mixer is held by address and must outlive the device.
 */
#include "engine/audio/SoundDevice.h"

#include "base/Error.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace tw {
namespace {

constexpr int kBufferFrames = 1024;

void fill(void* mixer, Uint8* buffer, int size) {
    // SDL gives the size in bytes: 8192 bytes make 2048 floats, or 1024 stereo frames.
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

} // namespace

SoundDevice::SoundDevice(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw Error(SDL_GetError());
    }
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = fill;
    format.userdata = &mixer;
    _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_id == 0) {
        // The message is copied before another SDL call can replace it. The destructor does not
        // run after a throw here, so the subsystem is released by hand.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error(reason);
    }
    // SDL opens a device paused.
    setPaused(false);
}

SoundDevice::~SoundDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::setPaused(bool paused) {
    SDL_PauseAudioDevice(_id, paused ? 1 : 0);
}

} // namespace tw
