#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the hero collection.
class HeroCollectionPresenter : public virtual Object {
public:
    HeroCollectionPresenter();
};

} // namespace tw
