#pragma once

#include "base/Ptr.h"

namespace tw {

class Sprite;
enum class Recompense;

/// The icon of a currency or of experience; none for any other kind of reward.
Ptr<Sprite> currencyIcon(Recompense kind);

} // namespace tw
