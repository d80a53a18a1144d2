#include "game/map/windows/MapWindowServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/map/chests/ChestsController.h"
#include "game/map/chests/IChestsController.h"
#include "game/map/windows/EncounterModel.h"
#include "game/map/windows/EncounterWindow.h"
#include "game/map/windows/IEncounterModel.h"
#include "game/map/windows/RegionCompleteWindow.h"
#include "game/map/windows/RegionInfoWindow.h"
#include "game/map/windows/TroopsView.h"
#include "game/profile/levelup/ILevelUpModel.h"
#include "game/profile/levelup/LevelUpModel.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/levelup/Unlock.h"

namespace tw {

void MapWindowServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IChestsController, ChestsController>();
    ioc.registerSmartFactory<IEncounterModel, EncounterModel>();
    ioc.registerSmartFactory<ILevelUpModel, LevelUpModel>();
}

void installMapWindows() {
    ComponentClasses::add<EncounterWindow, RegionCompleteWindow, RegionInfoWindow, TroopsView>();
    ComponentClasses::add<LevelUpWindow, Unlock>();
}

} // namespace tw
