#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

/// A turning sign, to be loaded as a widget.
class LoadingIndicator : public GUIView {
    TW_CLASS(LoadingIndicator, GUIView);
};

} // namespace tw
