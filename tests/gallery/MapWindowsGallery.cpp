/*
 * Opens the windows reached from the map: encounters, regions, sites that players fight over, and
 * the list of sites. Small helpers build a model or a map object and hand it to a presenter or
 * window. Variants get their state by editing the player's state or the map object before the
 * window opens, because it is built from what it finds then.
 */
#include "gallery/Gallery.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/objects/MapObject.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/map/sites/PvPBuildingPresenter.h"
#include "game/map/sites/SitesPresenter.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"
#include "game/map/sites/windows/SitesWindow.h"
#include "game/map/windows/EncounterPresenter.h"
#include "game/map/windows/EncounterWindow.h"
#include "game/map/windows/IEncounterModel.h"
#include "game/map/windows/RegionCompleteWindow.h"
#include "game/map/windows/RegionInfoWindow.h"

namespace tw {
namespace {

void openEncounter(const std::string& id) {
    const Ptr<IEncounterModel> model = service<ISmartFactory<IEncounterModel>>()->create();
    // The mission id goes in first, since progress, rewards and hard mode are read from this model
    // below.
    model->setMissionId(id);
    // The troops are borrowed from this one site whatever encounter is asked for, so the player's
    // state must contain it.
    const Ptr<PvPBuildingState> site =
        service<IPlayerState>()->state()->pvp_buildings->by_id.get("toll_tower_region_2");
    IoCHelper::instantiate<EncounterPresenter>()->init(id, PvPBuildingHelper::toGOHeroes(site->building_data->troops),
                                                       model->getProgress(), model->rewards(), model->isHardMode(),
                                                       true);
}

void openSite(const std::string& id) {
    const Ptr<IPvPBuildingModel> model = service<ISmartFactory<IPvPBuildingModel>>()->create();
    // The model learns its site before the presenter gets it.
    model->setBuildingType(id);
    PvPBuildingPresenter::open(model);
}

Ptr<MapObjectRegion> region(const std::string& id, MapObjectRegion::State state) {
    const auto data = make<MapObjectRegion>();
    // The object's id carries a prefix and regionId does not: "region_1" gives "sc_region_1" and
    // "region_1".
    data->id = "sc_" + id;
    data->regionId = id;
    data->state = state;
    // The counts are the same for every state, with three of five main quests done, so the
    // pictures differ by region and state alone.
    data->mainQuestsCount = 5;
    data->mainQuestsCompleted = 3;
    data->chestsCount = 4;
    data->shipsCount = 2;
    data->sideEncountersCount = 2;
    data->hardModeCount = 5;
    return data;
}

} // namespace

GALLERY(EncounterWindow) {
    openEncounter("press_gang@sc_region_2");
}

GALLERY_VARIANT(EncounterWindow, Cooldown) {
    const auto encounter = make<MapObjectEncounter>();
    encounter->id = "hard_sables_den@sc_region_1";
    encounter->state = MapObjectEncounter::State::OnCooldown;
    encounter->isHardMode = true;
    encounter->cooldownDuration = 3600;
    // The right side is worked out first, so cooldownRemaining() still sees the old reload time,
    // with the state and duration already set. What it returns is taken off 1500: a result of -200
    // would store 1700.
    encounter->sideEncounterReloadTime = 1500 - encounter->cooldownRemaining();
    // This init takes the whole map object, where openEncounter passes the parts one by one.
    IoCHelper::instantiate<EncounterPresenter>()->init(encounter);
}

GALLERY(RegionInfoWindow) {
    gui()->loadWindow<RegionInfoWindow>()->show(region("region_1", MapObjectRegion::State::HasMainQuest));
}

GALLERY_VARIANT(RegionInfoWindow, Locked) {
    gui()->loadWindow<RegionInfoWindow>()->show(region("region_3", MapObjectRegion::State::Locked));
}

GALLERY(RegionCompleteWindow) {
    const Ptr<IRecompenseAccruer> accruer = service<IRecompenseAccruer>();
    // The window is shown from the accruer, so the completion quest has to be among its handlers
    // before show is called.
    accruer->regionCompletionHandlers().push_back(service<IQuestsModel>()->wrapQuest("quest_complete_region_2"));
    gui()->loadWindow<RegionCompleteWindow>()->show(accruer);
    runSeconds(1);
}

GALLERY(PVPBuildingWindow) {
    openSite("toll_tower_region_2");
}

GALLERY_VARIANT(PVPBuildingWindow, Statistics) {
    openSite("silver_mint_region_2");
    waitForInterface();
    tap("_showStatButton");
}

GALLERY_VARIANT(PVPBuildingWindow, Held) {
    const Ptr<PvPBuildingState> site =
        service<IPlayerState>()->state()->pvp_buildings->by_id.get("toll_tower_region_2");
    // Writes the player's own id over the owner's in the live state, before openSite makes the
    // model, so the site counts as held by the player.
    site->building_data->owner->id = service<IPlayerState>()->playerId();
    openSite("toll_tower_region_2");
}

GALLERY_VARIANT(PVPBuildingWindow, Locked) {
    // A locked site is opened by its id alone, without a model.
    PvPBuildingPresenter::openLocked("ghost_light_region_3");
}

GALLERY(SitesWindow) {
    IoCHelper::instantiate<SitesPresenter>();
}

GALLERY_VARIANT(SitesWindow, Unavailable) {
    // The region is taken out of the opened ones before the presenter starts, so that its sites
    // fall under the tab tapped below.
    service<IPlayerState>()->state()->regions->opened.erase("region_2");
    IoCHelper::instantiate<SitesPresenter>();
    waitForInterface();
    tap("Tabs/Unavailable");
}

} // namespace tw
