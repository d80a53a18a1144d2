/*
 * Registers the services and the component classes that the map's windows use. The two functions
 * are independent: `registerServices` fills the container it is given, and `installMapWindows`
 * adds to the shared list of component classes, so calling one does not do the work of the other.
 */
#include "game/map/windows/MapWindowServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/map/chests/ChestsController.h"
#include "game/map/chests/IChestsController.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"
#include "game/map/sites/windows/SiteItem.h"
#include "game/map/sites/windows/SiteItemBuildingAvailable.h"
#include "game/map/sites/windows/SitesModel.h"
#include "game/map/sites/windows/SitesWindow.h"
#include "game/map/windows/EncounterModel.h"
#include "game/map/windows/EncounterWindow.h"
#include "game/map/windows/IEncounterModel.h"
#include "game/map/windows/RegionCompleteWindow.h"
#include "game/map/windows/RegionInfoWindow.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

void MapWindowServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IChestsController, ChestsController>();
    // Registered as a factory because a model holds the state of one mission, which battle flows
    // must not share.
    ioc.registerSmartFactory<IEncounterModel, EncounterModel>();
    ioc.registerSmartFactory<ISitesModel, SitesModel>();
}

void installMapWindows() {
    ComponentClasses::add<EncounterWindow, RegionCompleteWindow, RegionInfoWindow, TroopsView>();
    ComponentClasses::add<PVPBuildingWindow, SiteItemBuildingAvailable, SiteItemBuildingLocked, SitesWindow>();
}

} // namespace tw
