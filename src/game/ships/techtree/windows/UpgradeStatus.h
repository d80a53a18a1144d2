#pragma once

#include "base/Record.h"

namespace tw {

/// What a cabin's upgrade window offers.
enum class UpgradeStatus {
    AnotherUpgrade, ///< another buff's step runs
    Lock,           ///< locked, and every requirement is met: the unlock can be bought
    Upgrade,        ///< unlocked: the next level can be bought
    Progress,       ///< this buff's step runs
    RequementsFail, ///< locked, and a requirement is not met
    Full,           ///< at the maximum level
};
TW_ENUM(UpgradeStatus);

} // namespace tw
