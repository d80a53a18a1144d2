#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// The sounds of a hero's model: the base of the component on its root.
class HeroSounds : public Component {
    TW_CLASS(HeroSounds, Component);

    void loadIdleSoundGroup();
    /// Unloads the idle groups of the hero shown before that this one does not use.
    void unloadSoundUnused(const HeroSounds& before) const;
    void unloadAllSoundGroup() const;
    /// For the events of the hero's clips: "group@variation", where "*" is any variation.
    void playSound(const std::string& soundShortKey);

    /// The groups for cutscenes: "sounds;voice;equipment".
    std::string audioGroup;
    /// The groups that are loaded while the hero is on show, joined by ";".
    std::string idleAudioGroup;

private:
    List<std::string> idleGroups() const;

    Ref<SceneObject> _dynamicGroup;
};

} // namespace tw
