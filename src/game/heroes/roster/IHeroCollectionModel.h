#pragma once

#include "base/Object.h"

namespace tw {

/// The player's heroes, and what can be done with them.
class IHeroCollectionModel : public virtual Object {
public:
    virtual void clearHeroCollection() = 0;
};

} // namespace tw
