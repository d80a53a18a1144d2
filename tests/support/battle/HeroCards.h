#pragma once

#include "game/data/heroes/IHero.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

/// The card of that hero among those showing below an object. Throws when there is none.
inline Ref<SceneObject> heroCard(const Ref<SceneObject>& list, const std::string& heroName) {
    for (const Ref<HeroPortrait>& card : list->getComponentsInChildren<HeroPortrait>()) {
        if (card->hero.as<IHero>()->heroName() == heroName) {
            return card->object();
        }
    }
    throw Error("'" + list->name() + "' shows no card of " + heroName);
}

} // namespace tw
