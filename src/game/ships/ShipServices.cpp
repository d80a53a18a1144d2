/*
 * Ties the ship's interfaces to their classes and makes its scene components known to the engine.
 * The two functions do not call each other: registerServices fills the container it is given,
 * while installShipComponents adds to the engine's shared lists. The local library types exist to
 * give each catalogue its file name.
 */
#include "game/ships/ShipServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/data/libraries/DirectoryLibrary.h"
#include "game/data/libraries/SimpleLibrary.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/gui/core/style/SettingsAsset.h"
#include "game/ships/TechTreeScreen.h"
#include "game/ships/sailing/ShipFactory.h"
#include "game/ships/techtree/TechTreeModel.h"
#include "game/ships/techtree/scene/CabinInfo.h"
#include "game/ships/techtree/scene/CabinInfoButtonRedirect.h"
#include "game/ships/techtree/scene/ShipCameraController.h"
#include "game/ships/techtree/scene/TechTreeRegionPresenter.h"
#include "game/ships/techtree/scene/TechTreeSettings.h"
#include "game/ships/techtree/windows/RequementElement.h"
#include "game/ships/techtree/windows/ShipInfoWindow.h"
#include "game/ships/techtree/windows/ShipUpgradeWindow.h"

namespace tw {
namespace {

// Gives the base its file name, so the library can be built from the log and the storage alone.
struct BuffsLibrary final : SimpleLibrary<Buff> {
    BuffsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, "buffs.json") {}
};

struct TechTreeLibrary final : SimpleLibrary<TechTree> {
    TechTreeLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TechTree::FilePath) {}
};

// Unlike the two above it also takes the writable storage, which its DirectoryLibrary base asks
// for.
struct PvPShipsLibrary final : DirectoryLibrary<PvPShipsTemplate> {
    PvPShipsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
        : DirectoryLibrary(log, storage, writableStorage, "pvp_ships.json") {}
};

} // namespace

// The ship folder registers its two catalogues itself, with its model, rather than through an initializer of each.
void ShipServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ISimpleLibrary<Buff>, BuffsLibrary>();
    ioc.registerClass<ISimpleLibrary<TechTree>, TechTreeLibrary>();
    ioc.registerClass<ISimpleLibrary<PvPShipsTemplate>, PvPShipsLibrary>();
    ioc.registerClass<IShipFactory, ShipFactory>();
    ioc.registerClass<ITechTreeModel, TechTreeModel>();
}

void installShipComponents() {
    using ComponentClasses::add;
    add<TechTreeScreen, TechTreeRegionPresenter, CabinInfo, CabinInfoButtonRedirect, ShipCameraController>();
    add<ShipUpgradeWindow, RequementElement, ShipInfoWindow>();
    // Settings go in under a name of their own and not with the components above.
    addSettingsKind<TechTreeSettings>("techtree");
}

} // namespace tw
