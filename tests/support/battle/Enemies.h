/*
 * Builds a list of enemy heroes by name through the game's own hero factory, all at one level, for
 * tests that need real opponents.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

/// An enemy party of the sample heroes.
inline List<Ptr<GOHero>> enemiesNamed(const List<std::string>& names, int level = 12) {
    return names.map([level](const std::string& name) {
        const auto record = make<GOMissionHero>();
        record->id = name;
        record->l = level;
        const Ptr<GOHero> hero = service<IGOHeroFactory>()->getHero(name, record);
        // Set on the finished hero, so the party is hostile whatever side the factory gave it.
        hero->Side = HeroSide::Enemy;
        return hero;
    });
}

} // namespace tw
