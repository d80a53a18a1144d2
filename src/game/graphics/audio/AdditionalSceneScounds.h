#pragma once

#include "engine/scene/Component.h"

namespace tw {

class AudioGroupLoader;
class HeroSounds;

/// The extra sounds of a hero screen: its own ambience, for when no other scene lies behind it, and the idle sounds of
/// the hero on show.
class AdditionalSceneScounds : public Component {
    TW_CLASS(AdditionalSceneScounds, Component);

    void onSoundGroup();
    void loadHeroIdleGroup(const Ref<HeroSounds>& hero);

protected:
    void whenDisabled() override;

private:
    List<Ref<AudioGroupLoader>> _groupSoundsOff;
    /// Counted, because the model is usually destroyed before its groups are unloaded.
    Ptr<HeroSounds> _lastHero;
};

} // namespace tw
