/*
 * Keeps the hero models of a scene in one list whose indices serve as ids. New models come from
 * the hero factory and pass through one private step that stores and hides them; fetching a model
 * activates it, and hiding it brings it back under the manager. Deletion hides all models first
 * and then destroys them.
 */
#include "game/battle/scene/heroes/HeroesManager.h"

#include "base/Fields.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"

namespace tw {

TW_TABLE(HeroesManager) {}
TW_STRUCT_FIELDS(WeaponsHelper::WeaponsHelperSettings, weaponType, weapons, soundId);
TW_FIELDS(WeaponsHelper, weapons, defaultWeapons);

void HeroesManager::createHeroes(const List<Ptr<GOHero>>& heroes) {
    deleteHeroes();
    for (const Ptr<GOHero>& hero : heroes) {
        // A failed load comes back as null, which setWeapons ignores, so the loop goes on to the
        // next hero.
        setWeapons(addHero(hero), hero->Weapon);
    }
}

Ref<HeroController> HeroesManager::addHero(const std::string& heroName, int enhance) {
    return keep(service<IHeroesFactory>()->createHero(heroName, enhance));
}

Ref<HeroController> HeroesManager::addHero(const Ptr<IHero>& hero) {
    return keep(service<IHeroesFactory>()->createHero(hero));
}

Ref<HeroController> HeroesManager::keep(const Ref<HeroController>& hero) {
    // A null model is stored too, or later ids would shift: if the second of three fails, the
    // third still has id 2.
    _heroes.push_back(hero);
    hideHero(heroesCount() - 1);
    return hero;
}

void HeroesManager::setWeapons(const Ref<HeroController>& hero, const std::string& weapons) {
    if (hero) {
        hero->setWeapons(weapons);
    }
}

void HeroesManager::changeWeaponHands(const Ref<HeroController>& hero) {
    if (hero) {
        hero->changeWeaponHands();
    }
}

void HeroesManager::changeWeaponsVisible(const Ref<HeroController>& hero, bool visibleRight, bool visibleLeft) {
    if (hero) {
        hero->changeWeaponVisible(visibleRight, visibleLeft);
    }
}

void HeroesManager::deleteHeroesWithObjects() {
    deleteHeroes();
    SceneUtils::destroyChildren(object(), true);
}

void HeroesManager::deleteHeroes() {
    // Parts that are lent to a shot would outlive their hero there.
    hideAllHeroes();
    while (!_heroes.empty()) {
        if (const Ref<HeroController> hero = _heroes.takeLast()) {
            hero->object()->destroyNow();
        }
    }
}

void HeroesManager::hideHero(int id) {
    if (const Ref<HeroController> hero = _heroes[id]) {
        hero->object()->setActive(false);
        hero->object()->setParent(object(), false);
        hero->hideHero();
        // This comes after the change of parent, so that zero means the manager's own origin.
        hero->transform()->setLocalPosition({});
    }
}

void HeroesManager::hideAllHeroes() {
    for (int id = 0; id < heroesCount(); ++id) {
        hideHero(id);
    }
}

Ref<HeroController> HeroesManager::getHero(int id) {
    // The bounds check also ends a search by name that found nothing, since its index lies outside
    // the list.
    if (!_heroes.hasIndex(id) || !_heroes[id]) {
        return nullptr;
    }
    _heroes[id]->object()->setActive(true);
    return _heroes[id];
}

Ref<HeroController> HeroesManager::getHero(const std::string& heroName) {
    return getHero(_heroes.findIndex([&](const Ref<HeroController>& hero) {
        // A model without children is taken to be lent out, even if its name matches.
        return hero && hero->heroName() == heroName && hero->object()->childCount() > 0;
    }));
}

int HeroesManager::getHeroId(const Ref<HeroController>& hero) const {
    return hero ? _heroes.indexOf(hero) : -1;
}

} // namespace tw
