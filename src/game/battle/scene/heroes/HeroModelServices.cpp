/*
 * Binds the hero and weapon factories to their interfaces in the container, and separately
 * registers the scene components and the loader that turns paints.yaml into the catalogue of
 * paints.
 */
#include "game/battle/scene/heroes/HeroModelServices.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ComponentClasses.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroCustomizationSettings.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/battle/scene/heroes/WeaponsFactory.h"
#include "game/core/scene/IResourcesObjectFactory.h"

namespace tw {

void HeroModelServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IHeroesFactory, HeroesFactory>();
    ioc.registerClass<IWeaponsFactory, WeaponsFactory>();
}

void installHeroModels() {
    ComponentClasses::add<HeroController, HeroesManager, WeaponsHelper>();
    Assets::addLoader<HeroCustomizationSettings>({"paints.yaml"}, [](const AssetFile& file) {
        const auto settings = make<HeroCustomizationSettings>();
        // The reader writes into the fields of the new object, so the catalogue has to exist
        // before the YAML is read.
        FieldReader().readFields(file.yaml(), settings->fields());
        return settings;
    });
}

} // namespace tw
