/*
 * Hands the component classes of the map to ComponentClasses in one function,
 * installMapComponents, with one call for each group: screens, buttons, cameras and input, scene
 * objects, ships, labels. No component is created here; the calls only name types. Some of the
 * classes come from the chat, clan, event and ship folders, which is why their headers are
 * included beside those of the map.
 */
#include "engine/scene/ComponentClasses.h"
#include "game/chat/windows/ChatButton.h"
#include "game/clan/war/ClanWarButton.h"
#include "game/events/windows/GlobalEventButton.h"
#include "game/map/MapServices.h"
#include "game/map/RegionScreen.h"
#include "game/map/buttons/MapButtons.h"
#include "game/map/camera/GlobalMapCameraController.h"
#include "game/map/camera/PlaneCameraController.h"
#include "game/map/labels/LabelsLayer.h"
#include "game/map/labels/PlainLabels.h"
#include "game/map/labels/PointerLabels.h"
#include "game/map/region/RegionPresenter.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/scene/SeaRoute.h"
#include "game/ships/sailing/ShipAgent.h"
#include "game/ships/sailing/ShipFactory.h"
#include "game/ships/sailing/ShipPool.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {

void installMapComponents() {
    // GlobalMapScreen derives from RegionScreen and still has its own place in the list, since a
    // template argument names that one type and not the types derived from it.
    ComponentClasses::add<RegionScreen, GlobalMapScreen, LandRegionScreen, GlobalMapButton, Region0TempFix,
                          RegionPresenter>();
    ComponentClasses::add<MapButtons, ChatButton, ClanWarButton, GlobalEventButton>();
    ComponentClasses::add<GlobalMapInputHandler, PlaneCameraController, GlobalMapCameraController>();
    ComponentClasses::add<MapSceneObject, Fake_Ship, ObjectsPool, SeaRoute>();
    ComponentClasses::add<ShipPool, ShipAgent, ShipData, ShipSailsController>();
    ComponentClasses::add<IconMaterialWrapper, Labels::ClampArea, Labels::LabelsLayer, Labels::Encounter, Labels::Boss,
                          Labels::PvPBuilding, Labels::PvPBuildingMini, Labels::Chest, Labels::Region, Labels::Weekly,
                          Labels::Ship, Labels::PvPShip>();
}

} // namespace tw
