#pragma once

#include "game/server/models/IServerModel.h"

namespace tw {

/// Watches the timed entries of the player document (stamina, tasks, offers, ...), which the server changes without
/// saying so, and asks for a section when one of its entries is overdue. It must exist before the game starts.
class ICooldownsUpdateModel : public virtual IServerModel {
public:
    /// Forgets every planned check.
    virtual void restart() = 0;
};

} // namespace tw
