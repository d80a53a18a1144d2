#pragma once

#include "base/Ptr.h"

#include <string>

namespace tw {

struct TechTreeBuffWrapper;

/// The player's ship and the buffs of its cabins.
class ITechTreeModel : public virtual Object {
public:
    /// A buff of the player's own ship; empty without a ship.
    virtual Ptr<TechTreeBuffWrapper> getBuff(const std::string& buffName) = 0;

    /// The buff being unlocked, else the one being upgraded, with the server time at which it is done. Without
    /// either the name is empty and the time -1.
    virtual std::string getUpgradingBuff(std::int64_t& time) = 0;
};

} // namespace tw
