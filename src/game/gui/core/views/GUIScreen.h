#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

/// A full-screen view, placed in the scene whose name it bears. It registers with the interface manager on its first
/// frame.
class GUIScreen : public GUIView, public virtual IGUIScreen {
    TW_CLASS(GUIScreen, GUIView);

    std::string name() const override;
    UIMode uiMode() const override { return UIMode::Labels_Panels; }
    bool isProfileButtonAvalible() const override { return false; }

    void show() override;
    void close() override;

protected:
    void whenStarted() override;
    void whenDestroyed() override;
};

} // namespace tw
