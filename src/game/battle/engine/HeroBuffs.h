#pragma once

#include "game/data/heroes/GOHeroBuff.h"

namespace tw {

/// The buffs and debuffs on one battle hero.
class HeroBuffs final : public virtual Object {
public:
    /// In the order in which they were added.
    List<Ptr<GOHeroBuff>> buffs;
};

} // namespace tw
