#pragma once

#include "engine/scene/Component.h"

namespace tw {

class SoundGroup;

/// The home of the loaded sound groups, which are its children and go by their objects' names.
class AudioRoot : public Component {
    TW_CLASS(AudioRoot, Component);

    /// Moves the group here.
    void addGroup(const Ref<SoundGroup>& group);
    Ref<SoundGroup> findGroup(std::string_view name) const;
    /// Destroys the group at once. Its loops stop; its other sounds ring out.
    void removeGroup(std::string_view name);

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// Where placed sounds are heard from. Without one they are heard in full.
class AudioListener : public Component {
    TW_CLASS(AudioListener, Component);

    static Ref<AudioListener> current();

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// Holds groups that belong to something in a scene, a hero say, and loads copies of them under the audio root: when
/// told to, and whenever it is switched on. The copies stay until they are removed by name.
class DynamicSoundGroups : public Component {
    TW_CLASS(DynamicSoundGroups, Component);

    /// The names of the groups below it.
    List<std::string> groupsToCreate() const;
    /// Loads those that are not loaded.
    void createItems();

protected:
    void whenEnabled() override { createItems(); }
};

} // namespace tw
