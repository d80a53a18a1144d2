#include "game/ships/ShipServices.h"

#include "game/core/ioc/IIoC.h"
#include "game/data/libraries/DirectoryLibrary.h"
#include "game/data/libraries/SimpleLibrary.h"
#include "game/ships/PvPShipsTemplate.h"
#include "game/ships/sailing/ShipFactory.h"
#include "game/ships/techtree/TechTreeModel.h"

namespace tw {
namespace {

struct BuffsLibrary final : SimpleLibrary<Buff> {
    BuffsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, "buffs.json") {}
};

struct TechTreeLibrary final : SimpleLibrary<TechTree> {
    TechTreeLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TechTree::FilePath) {}
};

struct PvPShipsLibrary final : DirectoryLibrary<PvPShipsTemplate> {
    PvPShipsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
        : DirectoryLibrary(log, storage, writableStorage, "pvp_ships.json") {}
};

} // namespace

void ShipServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ISimpleLibrary<Buff>, BuffsLibrary>();
    ioc.registerClass<ISimpleLibrary<TechTree>, TechTreeLibrary>();
    ioc.registerClass<ISimpleLibrary<PvPShipsTemplate>, PvPShipsLibrary>();
    ioc.registerClass<IShipFactory, ShipFactory>();
    ioc.registerClass<ITechTreeModel, TechTreeModel>();
}

} // namespace tw
