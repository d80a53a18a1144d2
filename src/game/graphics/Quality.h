#pragma once

#include "base/Record.h"

namespace tw {

/// The levels of graphics quality. A level's name is also the key of its settings.
enum class Quality { Low, Medium, High, Ultra };
TW_ENUM(Quality);

} // namespace tw
