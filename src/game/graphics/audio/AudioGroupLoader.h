#pragma once

#include "engine/scene/Component.h"

namespace tw {

class SoundGroup;

/// Keeps the audio event named `groupName`, and with `loadGroup` the sound group too, loaded from its first frame until
/// it is destroyed.
class AudioGroupLoader : public Component {
    TW_CLASS(AudioGroupLoader, Component);

    /// The first of "Name", "Name_1", "Name_2", from `id` on, that no loaded group has.
    static std::string findGroupName(const std::string& originalName, int id);

    /// Renames the loader's object to a free group name and loads the group under that name.
    void createAudioGroup();
    void destroyAudioGroup();

    bool loadGroup = false;
    std::string groupName;
    /// Unloading also removes the groups of a dynamic holder below the loader.
    bool autoDestroyDynamicGroup = false;

protected:
    void whenStarted() override { createAudioGroup(); }
    void whenDestroyed() override { destroyAudioGroup(); }

private:
    void destroyAudioEvent();

    Ref<SoundGroup> _currentGroup;
    Ref<SceneObject> _currentAudioEvent;
};

} // namespace tw
