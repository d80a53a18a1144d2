#pragma once

#include "base/Ptr.h"

#include <string>

namespace tw {

struct GearInfo;
struct GOHero;
struct IHero;

/// Builds battle heroes from the hero templates and the equipment. A hero or a level that the templates lack throws.
class IGOHeroFactory : public virtual Object {
public:
    /// With the record's levels and, when it has them, its equipment and its hire.
    virtual Ptr<GOHero> getHero(const std::string& heroName, const Ptr<IHero>& hero) = 0;

    /// `gearInfo` may be empty.
    virtual Ptr<GOHero> getHero(const std::string& heroName, int level, int enhanceLevel, int gearLevel,
                                const Ptr<GearInfo>& gearInfo) = 0;

    /// At level 0 and without equipment.
    virtual Ptr<GOHero> getEmptyHero(const std::string& heroName) = 0;

    /// Takes away the abilities that the hero's skill books gave it.
    virtual void removeExtraAbility(const Ptr<GOHero>& hero) = 0;
};

} // namespace tw
