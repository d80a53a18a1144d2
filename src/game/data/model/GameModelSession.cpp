#include "game/data/model/GameModel.h"

// What the game model starts, and ends again, with each run of the game.

#include "game/chat/ChatEnabledCompleteWaiter.h"
#include "game/clan/RequestHeroCompleteWaiter.h"
#include "game/clan/war/ClanWarCompleteWaiter.h"
#include "game/clan/war/ILadderModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/GameStatistics.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/settings/IGameSettings.h"
#include "game/events/RatingChangedWaiter.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/roster/IHeroCollectionModel.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/ships/ShipsBattleController.h"

namespace tw {

void GameModel::gameStartMessageHandler(const Json& message) {
    updateUsers(message);
    _eventDispatcher->executeEventImmediately(GlobalEventsName::GameStart);
    service<IPlayerState>()->setInit(true);
    service<IRecompenseAccruer>()->init();
    GUINotificationProcessorInitialization::Init();

    // These only have to exist; the waiters are kept by their watcher.
    service<IRebootHintModel>();
    IoCHelper::instantiate<RequestHeroCompleteWaiter>();
    IoCHelper::instantiate<ClanWarCompleteWaiter>();
    IoCHelper::instantiate<RatingChangedWaiter>();
    IoCHelper::instantiate<ChatEnabledCompleteWaiter>();

    const Ptr<ILadderModel> ladders = service<ILadderModel>();
    ladders->userGlobalLadder();
    ladders->clanGlobalLadder();
    service<IGameSettings>()->savePushSettingsOnServer();
}

void GameModel::restart() {
    _player = make<GOPlayer>();
    _playerRaw = Json::object();
    service<IHeroTasksModel>()->cleanOldTasks();
    service<IHeroCollectionModel>()->clearHeroCollection();
    ShipsBattleController::clear();
    for (const Ptr<IMissionModel>& model : _activeMissionModels.values()) {
        model->shutdown();
    }
    _activeMissionModels.clear();
    stopTracking();
    startTracking();
}

void GameModel::startTracking() {
    _eventDispatcher->addEventListener(GlobalEventsName::ExecuteAllQuests,
                                       bindWeak(this, &GameModel::executeAllQuests));
    _statistics->start();
}

void GameModel::stopTracking() {
    _eventDispatcher->removeEventListener(GlobalEventsName::ExecuteAllQuests,
                                          bindWeak(this, &GameModel::executeAllQuests));
    _statistics->stop();
}

} // namespace tw
