#pragma once

#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

/// The card of that hero, own, hired or enemy, among those showing below an object. Throws when there is none.
inline Ref<SceneObject> heroCard(const Ref<SceneObject>& list, const std::string& heroName) {
    for (const Ref<HeroPortrait>& card : list->getComponentsInChildren<HeroPortrait>()) {
        const Ptr<PlayerHero> own = card->hero.as<PlayerHero>();
        if ((own ? own->goHero : card->hero.as<GOHero>())->HeroName == heroName) {
            return card->object();
        }
    }
    throw Error("'" + list->name() + "' shows no card of " + heroName);
}

} // namespace tw
