#include "game/data/PlayerDataServices.h"

#include "game/data/heroes/GOHeroFactory.h"
#include "game/data/model/GameModel.h"
#include "game/data/model/PlayerState.h"
#include "game/data/rewards/RecompenseAccruer.h"
#include "game/data/schedule/CooldownsUpdateModel.h"
#include "game/data/schedule/ModelsScheduleUpdater.h"
#include "game/data/watcher/GameModeWatcher.h"

namespace tw {

class IChatModel;
class ILeagueModel;

// One initializer for the folder's services, where each service could have its own: every registration is a line,
// and the game model's must stay first.
void PlayerDataServices::registerServices(IIoC& ioc) {
    ioc.registerFactory<IGameModel>(bindWeak(&ioc, [&ioc]() -> Ptr<IGameModel> {
        // Models hear an event in the order in which they were built, and these two must hear it before it is merged.
        // So they reach the player's state lazily, never through their constructors.
        ioc.getClass<IChatModel>(true);
        ioc.getClass<ILeagueModel>(true);
        return ioc.instantiate<GameModel>();
    }));
    ioc.registerClass<IPlayerState, PlayerState>();
    ioc.registerClass<IGOHeroFactory, GOHeroFactory>();
    ioc.registerClass<IRecompenseAccruer, RecompenseAccruer>();
    ioc.registerClass<IGameModeWatcher, GameModeWatcher>();
    ioc.registerClass<IModelsScheduleUpdater, ModelsScheduleUpdater>();
    ioc.registerClass<ICooldownsUpdateModel, CooldownsUpdateModel>();
}

} // namespace tw
