#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct HireHeroGO;

/// The mercenary markets, where players rent their heroes out and hire those of others.
class IMercenaryModel : public virtual IServerModel {
public:
    virtual List<Ptr<HireHeroGO>> getHireHeroes() = 0;
};

} // namespace tw
