#pragma once

#include "base/Record.h"

namespace tw {

/// The colourings of a ribbon.
enum class SplashColorSet { Action, Attention, AttentionExtra, Warning, None, Bonus, BattlePassTitle };
TW_ENUM(SplashColorSet);

} // namespace tw
