#include "game/events/EventServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/defenders/DefendersWindow.h"
#include "game/events/defenders/PrepareDefendersWindow.h"
#include "game/events/ladder/LadderWindow.h"
#include "game/events/tournaments/TournamentInfoWindow.h"
#include "game/events/tournaments/TournamentPreviewWindow.h"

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

struct TreasureHuntEventLibrary final : DirectoryLibrary<TreasureHuntEventTemplate> {
    TreasureHuntEventLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> files)
        : DirectoryLibrary(log, storage, files, "treasure_hunts.json") {}
};

struct TournamentsLibrary final : DirectoryLibrary<TournamentTemplate> {
    TournamentsLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> files)
        : DirectoryLibrary(log, storage, files, "tournaments.json") {}
};

} // namespace

void EventServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ISimpleLibrary<TreasureHuntEventTemplate>, TreasureHuntEventLibrary>();
    ioc.registerClass<ISimpleLibrary<TournamentTemplate>, TournamentsLibrary>();

    ioc.registerClass<ITreasureHuntModel, TreasureHuntModel>();
    ioc.registerClass<ITournamentModel, TournamentModel>();
    ioc.registerClass<IFactionEventModel, FactionEventModel>();
    ioc.registerClass<IEventHeroTaskModel, EventHeroTaskModel>();
    ioc.registerClass<IDefendersScreenModel, DefendersScreenModel>();
}

void installEventComponents() {
    ComponentClasses::add<TournamentPreviewWindow, TournamentInfoWindow, TournamentUserRow>();
    ComponentClasses::add<LadderWindow, PlayerLadderElement, ClanLadderElement>();
    ComponentClasses::add<DefendersScreen, DefendersWindow, PrepareDefendersWindow>();
}

} // namespace tw
