#include "game/ships/ShipServices.h"

#include "game/core/ioc/IIoC.h"
#include "game/data/libraries/SimpleLibrary.h"
#include "game/ships/techtree/TechTreeModel.h"

namespace tw {
namespace {

struct BuffsLibrary final : SimpleLibrary<Buff> {
    BuffsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, "buffs.json") {}
};

struct TechTreeLibrary final : SimpleLibrary<TechTree> {
    TechTreeLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage) : SimpleLibrary(log, storage, TechTree::FilePath) {}
};

} // namespace

void ShipServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ISimpleLibrary<Buff>, BuffsLibrary>();
    ioc.registerClass<ISimpleLibrary<TechTree>, TechTreeLibrary>();
    ioc.registerClass<ITechTreeModel, TechTreeModel>();
}

} // namespace tw
