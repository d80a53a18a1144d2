/*
 * Loads a hero's template, takes the controller from its root and gives it the name and level. The
 * overload for a hero object builds on the one by name and adds the paint, and the list overload
 * calls it once per hero.
 */
#include "game/battle/scene/heroes/HeroesFactory.h"

#include "game/battle/scene/heroes/HeroController.h"
#include "game/core/scene/IResourcesObjectFactory.h"
#include "game/data/heroes/GOHero.h"

namespace tw {

HeroesFactory::HeroesFactory(Ptr<IResourcesObjectFactory> objects) : _objects(std::move(objects)) {}

Ref<HeroController> HeroesFactory::createHero(const Ptr<IHero>& hero) {
    const Ref<HeroController> model = createHero(hero->heroName(), hero->enhanceLevel());
    if (model) {
        model->setHeroColor(hero->paintData());
    }
    return model;
}

Ref<HeroController> HeroesFactory::createHero(const std::string& heroName, int enhanceLevel) {
    const Ref<SceneObject> root = _objects->loadObject(ResourceType::Hero, heroName);
    if (!root) {
        return nullptr;
    }
    const Ref<HeroController> model = root->getComponent<HeroController>();
    model->setHeroName(heroName);
    model->setEnhance(enhanceLevel);
    return model;
}

List<Ref<HeroController>> HeroesFactory::createHeroes(const List<Ptr<GOHero>>& heroes) {
    List<Ref<HeroController>> models;
    for (const Ptr<GOHero>& hero : heroes) {
        // A null entry is dropped, while a failed load still adds a null model: {A, null, B} gives
        // two entries, with B at index 1.
        if (hero) {
            models.push_back(createHero(hero));
        }
    }
    return models;
}

} // namespace tw
