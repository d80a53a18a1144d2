/*
 * Binds the service interfaces of the static data, settings, texts and users cache to their
 * classes in the container it is given. The method only makes registrations and asks the container
 * for no service.
 */
#include "game/data/StaticDataServices.h"

#include "game/data/libraries/HeroesLibrary.h"
#include "game/data/libraries/ItemLibraries.h"
#include "game/data/localization/Localization.h"
#include "game/data/random/PseudorandomTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/GameSettingsServerGetter.h"
#include "game/data/store/VIPStatusSettings.h"
#include "game/data/users/UsersLibrary.h"

namespace tw {

void StaticDataServices::registerServices(IIoC& ioc) {
    // The template argument is part of the interface type, so these three bindings of
    // ISimpleLibrary are separate and do not replace one another.
    ioc.registerClass<ISimpleLibrary<GearTemplate>, GearLibrary>();
    ioc.registerClass<ISimpleLibrary<HeroGearTemplate>, HeroGearLibrary>();
    ioc.registerClass<ISimpleLibrary<AvatarTemplate>, AvatarLibrary>();
    ioc.registerClass<IHeroesLibrary, HeroesLibrary>();
    ioc.registerClass<IPseudorandomTable, PseudorandomTable>();
    // Bound without an interface, so users ask for the class itself.
    ioc.registerClass<VIPStatusSettings>();
    ioc.registerClass<IGameSettings, GameSettings>();
    ioc.registerClass<IGameSettingsServer, GameSettingsServerGetter>();
    ioc.registerClass<ILocalization, Localization>();
    ioc.registerClass<IUsersLibrary, UsersLibrary>();
}

} // namespace tw
