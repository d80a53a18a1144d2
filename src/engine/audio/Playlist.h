#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace tw {

class AudioClip;

/// Plays one piece of music at a time and cross-fades to the next.
class Playlist : public Component {
    TW_CLASS(Playlist, Component);

    Playlist();
    ~Playlist() override;

    /// The playlist on an active object of that name.
    static Ref<Playlist> find(std::string_view objectName);

    /// By the file's name, in any case; false when there is no such piece. One that is playing plays on.
    bool play(std::string_view clipName);
    /// Plays the last loop again, or the first one, unless something is playing.
    void resume();
    void stop();
    /// Empty when nothing is playing.
    Ptr<AudioClip> currentClip() const;

    float volume() const { return _volume; }
    void setVolume(float volume);

    List<Ptr<AudioClip>> loops;
    /// Pieces that play once and leave silence.
    List<Ptr<AudioClip>> jingles;
    float crossFadeSeconds = 1;

protected:
    void whenDisabled() override { stop(); }

private:
    float _volume = 1;
    Sound _sound;
    Ptr<AudioClip> _clip;
    Ptr<AudioClip> _lastLoop;
};

} // namespace tw
