/*
 * Plays one piece at a time on the music bus. `play` looks among the loops before the jingles,
 * fades out the old sound and records the new one. `currentClip` asks the mixer, so a jingle that
 * has run out counts as nothing playing. `_lastLoop` survives jingles and stops, which lets
 * `resume` go back to that loop from its beginning.
 */
#include "engine/audio/Playlist.h"

#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace tw {

TW_FIELDS(Playlist, loops, jingles, crossFadeSeconds, _volume);

Playlist::Playlist() = default;
Playlist::~Playlist() = default;

Ref<Playlist> Playlist::find(std::string_view objectName) {
    return SceneObject::findAllOfType<Playlist>().find(
        [&](const Ref<Playlist>& playlist) { return playlist->object()->name() == objectName; });
}

bool Playlist::play(std::string_view clipName) {
    const auto isWanted = [&](const Ptr<AudioClip>& clip) { return text::equalsIgnoreCase(clip->name(), clipName); };
    const Ptr<AudioClip> loop = loops.find(isWanted);
    const Ptr<AudioClip> clip = loop ? loop : jingles.find(isWanted);
    if (!clip || clip == currentClip()) {
        return static_cast<bool>(clip);
    }
    // A jingle's first notes matter, so it cuts in.
    const float fadeIn = loop ? crossFadeSeconds : 0;
    // With the default of 1 second, a loop fades the old piece out over that second and a jingle
    // over a quarter of it.
    _sound.stop(loop ? crossFadeSeconds : crossFadeSeconds / 4);
    _sound = Sound(Audio::mixer().play(
        clip->data(), {.bus = AudioBus::Music, .volume = _volume, .fadeIn = fadeIn, .loop = static_cast<bool>(loop)}));
    _clip = clip;
    _lastLoop = loop ? loop : _lastLoop;
    return true;
}

void Playlist::resume() {
    if (!currentClip() && !loops.empty()) {
        play((_lastLoop ? _lastLoop : loops.front())->name());
    }
}

void Playlist::stop() {
    // Clearing `_sound` makes the playlist count as silent at once, though the old voice still has
    // its short fade to play.
    std::exchange(_sound, {}).stop();
}

Ptr<AudioClip> Playlist::currentClip() const {
    return _sound.isPlaying() ? _clip : nullptr;
}

void Playlist::setVolume(float volume) {
    _volume = volume;
    Audio::mixer().setVolume(_sound.voice(), volume, 0);
}

} // namespace tw
