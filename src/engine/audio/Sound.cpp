/*
 * Passes each call to the mixer by voice id; an ended sound, or the default id 0, matches no voice
 * there.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace tw {

bool Sound::isPlaying() const {
    return Audio::mixer().isPlaying(_voice);
}

void Sound::setLoop(bool loop) const {
    Audio::mixer().setLoop(_voice, loop);
}

void Sound::stop(float fadeSeconds) const {
    Audio::mixer().stop(_voice, fadeSeconds);
}

} // namespace tw
