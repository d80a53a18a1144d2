#pragma once

#include "game/gui/core/IGUIView.h"

namespace tw {

/// What every battle screen is.
class IBattleScreen : public virtual IGUIScreen {};

} // namespace tw
