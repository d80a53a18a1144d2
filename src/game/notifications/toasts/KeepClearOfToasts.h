#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// On a panel at the top of a screen that the general toasts must not cover, such as the war's panel over the sea:
/// while it shows, they stack below it.
class KeepClearOfToasts : public Component {
    TW_CLASS(KeepClearOfToasts, Component);
};

} // namespace tw
