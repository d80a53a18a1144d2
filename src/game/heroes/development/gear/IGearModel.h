#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace tw {

struct GearWrapper;
struct GOHero;

/// The player's gear, gems, skill books and paints.
class IGearModel : public virtual Object {
public:
    /// The hero's skill books, less those that repeat its passive ability. An empty slot gives a wrapper without id.
    virtual List<Ptr<GearWrapper>> wrapHeroSkillBooks(const Ptr<GOHero>& hero) = 0;
};

} // namespace tw
