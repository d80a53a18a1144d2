#pragma once

#include "game/data/heroes/GOHero.h"

namespace tw {

/// Stands in for an enemy that a preview does not reveal.
struct GOHeroUnknown : GOHero {
    GOHeroUnknown() { HeroName = "Unknown"; }

    static List<Ptr<GOHero>> getOne() { return {make<GOHeroUnknown>()}; }
    static List<Ptr<GOHero>> getThree() {
        return {make<GOHeroUnknown>(), make<GOHeroUnknown>(), make<GOHeroUnknown>()};
    }
};

/// Stands in for a whole hidden wave.
struct GOHeroUnknownPack : GOHero {
    explicit GOHeroUnknownPack(int number) : packNum(number) { HeroName = "UnknownPack"; }

    static List<Ptr<GOHero>> getTwo() { return {make<GOHeroUnknownPack>(1), make<GOHeroUnknownPack>(2)}; }
    static List<Ptr<GOHero>> getThree() {
        return {make<GOHeroUnknownPack>(1), make<GOHeroUnknownPack>(2), make<GOHeroUnknownPack>(3)};
    }

    /// From 1.
    int packNum;
};

} // namespace tw
