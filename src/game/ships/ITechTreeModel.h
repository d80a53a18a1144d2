#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

/// The player's ship and the buffs of its cabins.
class ITechTreeModel : public virtual Object {
public:
    /// The buff being unlocked, else the one being upgraded, with the server time at which it is done. Without
    /// either the name is empty and the time -1.
    virtual std::string getUpgradingBuff(std::int64_t& time) = 0;
};

} // namespace tw
