#pragma once

#include "base/Weak.h"

namespace tw {

/// A screen, a window or a widget.
class IGUIView : public virtual Object {
public:
    virtual std::string name() const = 0;
    virtual bool isReady() const = 0;
};

/// A view that fills the screen and lives in a scene of its own.
class IGUIScreen : public virtual IGUIView {};

/// A window on a screen's stack.
class IGUIDialog : public virtual IGUIView {};

} // namespace tw
