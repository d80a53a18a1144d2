#pragma once

#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/TechTree.h"

namespace tw {

enum class BuffLevelUpMethod { unlock, upgrade };

/// One buff as the catalogues and a player's ship see it; any part may be missing.
struct TechTreeBuffWrapper : Record {
    std::string buffId;
    Ptr<TechTreeBuff> template_;
    Ptr<GOTechTreeBuff> playerBuffData;
    Ptr<Buff> buffData;

    BuffLevelUpMethod levelUpMethod() const {
        const bool unlocked = playerBuffData && playerBuffData->status != TechTreeBuffStatus::locked;
        return unlocked ? BuffLevelUpMethod::upgrade : BuffLevelUpMethod::unlock;
    }
};

} // namespace tw
