#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "game/profile/levelup/Unlock.h"

namespace tw {

/// One feature that a level opens.
struct UnlockItemInfo {
    enum class ListItemTypes { Unlock, Restore, Ship, Chat, Paint, PromoSubscribe };

    std::string name;
    ListItemTypes type = ListItemTypes::Unlock;
};

/// Works out from the catalogues what a player level opens.
class ILevelUpModel : public virtual Object {
public:
    /// It always ends with the restored heroes.
    virtual List<UnlockItemInfo> unlockNames(int level) const = 0;
};

} // namespace tw
