#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Plays the default clip of the `ClipPlayer` beside it in real time, however the game's time runs.
class PlayAnimationUnscaled : public Component {
    TW_CLASS(PlayAnimationUnscaled, Component);

    bool playAutomaticaly = false;

    /// From the start. The clip player steps itself on real time and loops or stops by the clip's wrap mode, so no
    /// routine of ours counts the time; a second call starts the clip over instead of running a second playthrough.
    void PlayAnimUnscaled();

protected:
    void whenCreated() override;
};

} // namespace tw
