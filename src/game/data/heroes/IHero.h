#pragma once

#include "base/Record.h"
#include "game/data/heroes/GearData.h"

namespace tw {

/// What cards, portraits and sequences need to show a hero, whichever record it comes from.
struct IHero : Record {
    virtual const std::string& heroName() const = 0;
    virtual int level() const = 0;
    virtual int enhanceLevel() const = 0;
    virtual int gearLevel() const = 0;
    virtual const List<Ptr<GearData>>& paintData() const = 0;
};

} // namespace tw
