/*
 * Tells the container which class stands behind each interface of the map. Users depend on the
 * interfaces alone, so an implementation can be exchanged here without touching them.
 */
#include "game/map/MapServices.h"

#include "game/map/MapLibraries.h"
#include "game/map/missions/MissionHelper.h"
#include "game/map/missions/MissionModel.h"
#include "game/map/objects/MapObjectAggregator.h"
#include "game/map/objects/PoolObjectsSaver.h"
#include "game/map/region/RegionModel.h"
#include "game/map/region/RegionObjectsInteractor.h"
#include "game/map/region/RegionTransporter.h"
#include "game/map/sites/PvPBuildingModel.h"

namespace tw {

void MapServices::registerServices(IIoC& ioc) {
    // The template type is part of the key, so the three catalogues do not collide although they
    // share ISimpleLibrary.
    ioc.registerClass<ISimpleLibrary<RegionTemplate>, RegionLibrary>();
    ioc.registerClass<ISimpleLibrary<GOMissionTemplate>, MissionLibrary>();
    ioc.registerClass<ISimpleLibrary<PvPBuildingTemplate>, PvPBuildingsLibrary>();
    ioc.registerClass<IMissionHelper, MissionHelper>();
    ioc.registerClass<IPoolObjectsSaver, PoolObjectsSaver>();
    ioc.registerClass<IMapObjectAggregator, MapObjectAggregator>();
    ioc.registerClass<IRegionObjectsInteractor, RegionObjectsInteractor>();
    ioc.registerClass<IRegionTransporter, RegionTransporter>();
    // These models go through a smart factory because their user makes and owns them, as the game
    // model does with one IMissionModel for each active mission.
    ioc.registerSmartFactory<IMissionModel, MissionModel>();
    ioc.registerSmartFactory<IRegionModel, RegionModel>();
    ioc.registerSmartFactory<IPvPBuildingModel, PvPBuildingModel>();
}

} // namespace tw
