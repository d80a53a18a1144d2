#include "game/events/EventServices.h"

#include "game/core/ioc/IIoC.h"
#include "game/data/libraries/DirectoryLibrary.h"
#include "game/events/defenders/DefendersScreenModel.h"
#include "game/events/faction/FactionEventModel.h"
#include "game/events/pair/EventHeroTaskModel.h"
#include "game/events/tournaments/TournamentModel.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/events/treasurehunt/TreasureHuntModel.h"

namespace tw {
namespace {

// The hunt catalogue also names a log step and a log size; both are the server's to apply, so the plain catalogue
// record, which reads only the folder, serves.
struct TreasureHuntEventLibrary final : DirectoryLibrary<TreasureHuntEventTemplate> {
    TreasureHuntEventLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> files)
        : DirectoryLibrary(log, storage, files, "treasure_hunts.json") {}
};

struct TournamentsLibrary final : DirectoryLibrary<TournamentTemplate> {
    TournamentsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> files)
        : DirectoryLibrary(log, storage, files, "tournaments.json") {}
};

} // namespace

// The event catalogues and models are registered here together, each bound once and shared for the process: one
// initializer for the folder stands in for one per catalogue or model.
void EventServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ISimpleLibrary<TreasureHuntEventTemplate>, TreasureHuntEventLibrary>();
    ioc.registerClass<ISimpleLibrary<TournamentTemplate>, TournamentsLibrary>();

    ioc.registerClass<ITreasureHuntModel, TreasureHuntModel>();
    ioc.registerClass<ITournamentModel, TournamentModel>();
    ioc.registerClass<IFactionEventModel, FactionEventModel>();
    ioc.registerClass<IEventHeroTaskModel, EventHeroTaskModel>();
    ioc.registerClass<IDefendersScreenModel, DefendersScreenModel>();
}

} // namespace tw
