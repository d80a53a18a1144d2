#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Plays the default clip of the `ClipPlayer` beside it in real time, however the game's time runs.
class PlayAnimationUnscaled : public Component {
    TW_CLASS(PlayAnimationUnscaled, Component);

    bool playAutomaticaly = false;

    /// From the start.
    void PlayAnimUnscaled();

protected:
    void whenCreated() override;
};

} // namespace tw
