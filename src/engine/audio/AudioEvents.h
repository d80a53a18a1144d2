#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace tw {

/// Something that content does to the sound. Each part that is set takes effect.
struct AudioAction {
    /// Plays `variation` of this group.
    std::string group;
    std::string variation;
    /// Until the component is disabled.
    bool loop = false;
    /// The sound comes from the component's object.
    bool placed = false;
    /// Has the playlist on the object of this name play `clip`, or resume when none is given.
    std::string playlist;
    std::string clip;
    std::optional<bool> mute;
};
TW_STRUCT(AudioAction);

/// Sound without code: actions for when the object appears, and for named events.
class AudioEvents : public Component {
    TW_CLASS(AudioEvents, Component);

    /// Runs the actions of one of this component's own events. Clips call it as `fireAudioEvent`.
    void fire(std::string_view name);

    /// Run at the end of the first frame after each enabling, when groups that came with the object are loaded.
    List<AudioAction> onStart;
    StringMap<List<AudioAction>> onEvent;

protected:
    void whenEnabled() override { _startDue = true; }
    void whenDisabled() override;

private:
    void lateUpdate() override;
    void fireAudioEvent(const std::string& name) { fire(name); }
    void run(const AudioAction& action);

    bool _startDue = false;
    List<Sound> _loops;
};

} // namespace tw
