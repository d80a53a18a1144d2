#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Starts a scene's music on its first frame. A playlist that is on the right clip already is left alone.
class MusicLoader : public Component {
    TW_CLASS(MusicLoader, Component);

    void checkContent() const override;

    // Side by side: the object that carries a playlist, its clip and its volume.
    List<std::string> playlistsName;
    List<std::string> clipName;
    List<float> volume;

protected:
    void whenStarted() override;
};

} // namespace tw
