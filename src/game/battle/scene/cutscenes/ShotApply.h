#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// A mark that a shot's objects may carry. It holds nothing and does nothing, so that shot data naming it loads.
class ShotApply : public Component {
    TW_CLASS(ShotApply, Component);
};

} // namespace tw
