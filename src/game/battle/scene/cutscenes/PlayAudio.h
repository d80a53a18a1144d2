#pragma once

#include "engine/audio/Sound.h"
#include "engine/timeline/Question.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

/// Plays one of the sounds of a group whose names hold `trackName`, at the hero at the position `heroName`.
class PlayAudio : public TimelineItem {
    TW_CLASS(PlayAudio, TimelineItem);

    /// `Hero`, `Voiceover` and `Equipment` take their group from the hero.
    enum class SoundType { Hero, Ability, SFX, ConcreteSound, HeroType, Voiceover, Material, Equipment };

    /// As a group's name, it stands for the ground of the running battle's arena.
    static constexpr const char* ArenaMaterial = "ArenaMaterial";

    /// From a hero position to that hero's `audioGroup`.
    static inline Question<std::string, const std::string&> onGetHeroSoundGroups;

    void Trigger() override;

    SoundType soundType = SoundType::Hero;
    std::string heroName;
    std::string groupName;
    std::string trackName;
    float chance = 1;

protected:
    void whenEnabled() override;

private:
    std::string findGroup() const;
};
TW_ENUM(PlayAudio::SoundType);

/// The same, looping while it lasts.
class PlayAudioTimed : public TimelineAction {
    TW_CLASS(PlayAudioTimed, TimelineAction);

    static inline Question<std::string, const std::string&> onGetHeroSoundGroup;

    void Trigger() override;
    void End() override;
    void Stop() override { End(); }

    PlayAudio::SoundType soundType = PlayAudio::SoundType::Hero;
    std::string heroName;
    std::string groupName;
    std::string trackName;

protected:
    void whenEnabled() override;

private:
    Sound _variation;
};

} // namespace tw
