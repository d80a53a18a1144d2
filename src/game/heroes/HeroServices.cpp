/*
 * Binds the interfaces of the hero collection, gear, boosters, tasks, disassembly and mercenaries
 * to the classes that implement them, in the container it is given.
 */
#include "game/heroes/HeroServices.h"

#include "game/heroes/development/boosters/BoosterScreenModel.h"
#include "game/heroes/development/disassembly/DisassembleModel.h"
#include "game/heroes/development/gear/GearModel.h"
#include "game/heroes/development/mercenary/MercenaryLibrary.h"
#include "game/heroes/development/mercenary/MercenaryModel.h"
#include "game/heroes/development/tasks/HeroTasksModel.h"
#include "game/heroes/roster/HeroCollectionModel.h"

namespace tw {

// One registration serves the whole heroes feature, the booster screen's model among them.
void HeroServices::registerServices(IIoC& ioc) {
    // These calls pass types and no objects, so this function builds no model itself. A new model
    // of the feature needs its own line here.
    ioc.registerClass<IHeroCollectionModel, HeroCollectionModel>();
    ioc.registerClass<IGearModel, GearModel>();
    ioc.registerClass<IBoosterScreenModel, BoosterScreenModel>();
    ioc.registerClass<IHeroTasksModel, HeroTasksModel>();
    ioc.registerClass<IDisassembleModel, DisassembleModel>();
    ioc.registerClass<IMercenaryLibrary, MercenaryLibrary>();
    ioc.registerClass<IMercenaryModel, MercenaryModel>();
}

} // namespace tw
