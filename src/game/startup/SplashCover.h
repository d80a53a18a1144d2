#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Marks a window that stands over the loading screen, as the start-up's dialogs do. While one shows, the loading
/// screen's lines (the hint, the bar and its words) go: they are wider than most windows, and would show at either
/// side of one, cut off, as words that say nothing.
class SplashCover : public Component {
    TW_CLASS(SplashCover, Component);

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

} // namespace tw
