#pragma once

#include "base/Object.h"

namespace tw {

/// The player's heroes, and what can be done with them.
class IHeroCollectionModel : public virtual Object {
public:
    /// The power of the whole collection, as shown to the player.
    virtual int collectionWeight() const = 0;
    virtual void clearHeroCollection() = 0;
};

} // namespace tw
