#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// Follows the player's two VIP levels, and remembers which rises are still to be announced.
class IVIPStatusModel : public virtual IServerModel {
public:
    Event<> onDataUpdate;
    /// (track, new level)
    Event<GOVIPStatusType, int> onLevelUp;

    /// The tracks that wait for their announcement.
    virtual const List<GOVIPStatusType>& levelUpdated() const = 0;
    virtual void levelUpShown(List<GOVIPStatusType> shownTypes) = 0;
};

} // namespace tw
