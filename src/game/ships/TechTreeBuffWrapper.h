#pragma once

#include "base/Record.h"

namespace tw {

struct GOTechTreeBuff;

/// The static data of a ship's buff. Its values are fractions, by level.
struct Buff : Record {
    std::string type;
    List<float> levels;
    List<float> card_levels;

    /// The card bonus at a level; 0 outside the list.
    float getHeroExp(int index) const { return card_levels.hasIndex(index) ? card_levels[index] : 0; }
    bool hasCardBonus() const { return !card_levels.empty(); }
};

/// One buff as the catalogues and the player document see it; any part may be missing.
struct TechTreeBuffWrapper : Record {
    Ptr<Buff> buffData;
    Ptr<GOTechTreeBuff> playerBuffData;
};

} // namespace tw
