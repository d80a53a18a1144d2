#pragma once

#include "game/gui/core/IGUIView.h"

namespace tw {

/// Opens, stacks and closes every screen and window.
class IGUIManager : public virtual Object {
public:
    /// The top window of the current screen, if any.
    virtual Ref<IGUIDialog> currentWindow() = 0;
    virtual Ref<IGUIScreen> currentScreen() = 0;
};

} // namespace tw
