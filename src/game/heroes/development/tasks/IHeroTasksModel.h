#pragma once

#include "base/Object.h"

namespace tw {

/// The errands on which the player's heroes can be sent.
class IHeroTasksModel : public virtual Object {
public:
    /// Forgets the task list; the next read builds it anew.
    virtual void cleanOldTasks() = 0;
};

} // namespace tw
