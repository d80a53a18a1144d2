#pragma once

#include "engine/audio/Sound.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class AudioClip;

/// Sounds that are loaded and unloaded together. Each is a variation, named as its file.
class SoundGroup : public Component {
    TW_CLASS(SoundGroup, Component);

    SoundGroup();
    ~SoundGroup() override;

    List<std::string> variationNames();
    /// Plays the variation of that name, else one of its numbered takes ("hit_1", "hit_2" for "hit"); with no name,
    /// any. With an object, the sound comes from there and follows it.
    Sound play(std::string_view variation = {}, ObjectArg at = nullptr);
    void stopAll();
    /// The variations that sound now, once for each time they were started.
    List<std::string> playingVariations() const;

    void checkContent() const override;

    /// Each names a sound, its numbered takes, or a folder of sounds.
    List<std::string> sounds;
    float volume = 1;
    /// Each sound's pitch is off by up to this share.
    float pitchSpread = 0;
    /// A placed sound is heard in full up to this distance, and half as loud at twice the distance.
    float nearDistance = 20;

protected:
    void whenDestroyed() override;

private:
    struct Playing {
        Sound sound;
        Ref<SceneObject> source;
        std::string variation;
    };

    void lateUpdate() override;
    const List<Ptr<AudioClip>>& clips();
    Ptr<AudioClip> pick(std::string_view variation);
    /// The volume in x and the pan in y.
    Vec2 levelsFor(ObjectArg source) const;

    List<Ptr<AudioClip>> _clips;
    Ptr<AudioClip> _lastPicked;
    List<Playing> _playing;
};

} // namespace tw
