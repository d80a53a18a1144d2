#include "game/data/model/GameModel.h"

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/model/GameStatistics.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/server/IServer.h"
#include "game/server/ServerEventsName.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

Ptr<RecompenseHelper> rewardOf(const Json& message) {
    return ServerMessageUtility::rewardFromUser(ServerMessageUtility::getUserFromEvent(message));
}

int premiumOf(const GOPlayer& player) {
    return player.wealth ? player.wealth->premium : 0;
}

} // namespace

GameModel::GameModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IJsonToDictionary> jsonToDictionary,
                     Ptr<IClientWithUI> clientWithUI, const Ptr<ISmartFactory<IEventDispatcher>>& dispatcherFactory,
                     Ptr<IWritableStorage> storage, Ptr<ISimpleDiskStorage> simpleStorage,
                     Ptr<ISmartFactory<IMissionModel>> missionModelFactory, Ptr<IEventDispatcher> eventDispatcher,
                     Ptr<IGOHeroFactory> goHeroFactory, Ptr<IHeroesLibrary> heroesLibrary)
    : ServerModel(std::move(log), std::move(server), true),
      _jsonToDictionary(std::move(jsonToDictionary)),
      _clientWithUI(std::move(clientWithUI)),
      _onDataChanged(dispatcherFactory->create()),
      _storage(std::move(storage)),
      _simpleStorage(std::move(simpleStorage)),
      _missionModelFactory(std::move(missionModelFactory)),
      _eventDispatcher(std::move(eventDispatcher)),
      _goHeroFactory(std::move(goHeroFactory)),
      _heroesLibrary(std::move(heroesLibrary)),
      _statistics(IoCHelper::instantiate<GameStatistics>(static_cast<IGameModel*>(this))) {
    _onDataChanged->setLogTag(LogTag);
    declareHandlers();
    _eventDispatcher->addEventListener(ServerEventsName::AuthenticationDone,
                                       bindWeak(this, &GameModel::onAuthenticationDone));
    startTracking();
}

void GameModel::declareHandlers() {
    // Every event without a handler of its own is merged, whatever its name: the server names its pushes freely (a
    // mail's reward, a timer's end), and this side cannot tell a kind that it does not know from one that only
    // changes the document. What such a diff brings is checked as every diff is, value by value.
    handleMessage<&GameModel::updateUsers>("default");
    handleMessage<&GameModel::gameStartMessageHandler>("game_start");
    handleMessage<&GameModel::subscriptionsUpdate>("subscriptions_update");
    handleMessage<&GameModel::teamChangeHandler>("set_team");
    handleMessage<&GameModel::encounterCompletionMessageHandler>("level_rewards");
    handleMessage<&GameModel::missionActionHandler>("mission_action");
    handleMessage<&GameModel::questActivate>("quest_activate");
    handleMessage<&GameModel::questComplete>("quest_complete");
    handleMessage<&GameModel::questCancel>("quest_cancel");
    handleMessage<&GameModel::battleStaminaChange>("battle_finish");
    handleMessage<&GameModel::restoreStaminaChange>("hero_skip_time");
    handleUserState<&GameModel::counterChangeHandler>("counters");
    handleUserState<&GameModel::flagsChangeHandler>("flags");
    stateChangeTrack("rating", bindWeak(this, &GameModel::ratingChanges), nullptr);

    ServerModel::onBeforeStateChanged +=
        bindWeak(this, [this](const Json& message) { IGameModel::onBeforeStateChanged(message); });
    // The quest sync stays hooked for the model's whole life rather than with the tracking: tracking stops only for a
    // restart, which starts it again at once, or for disposal, after which no event comes.
    ServerModel::onAfterStateChanged += bindWeak(this, [this](const Json& message) {
        syncQuests(message);
        IGameModel::onAfterStateChanged(message);
    });
}

void GameModel::Dispose() {
    _activeMissionModels.clear();
    _eventDispatcher->removeEventListener(ServerEventsName::AuthenticationDone,
                                          bindWeak(this, &GameModel::onAuthenticationDone));
    stopTracking();
    _server->shutdown();
    // The base also lets go of the server's events and of the rating track: without it, a disposed model would go on
    // merging whatever a new connection brings.
    ServerModel::Dispose();
}

void GameModel::onAuthenticationDone() {
    _log->Log(LogTag, "Authentication done");
    startTheGame(std::nullopt);
}

void GameModel::subscriptionsUpdate(const Json& message) {
    updateUsers(message);
    _eventDispatcher->executeEvent(GlobalEventsName::SubscriptionsUpdate);
}

void GameModel::teamChangeHandler(const Json& message) {
    updateUsers(message);
    onTeamUpdate();
}

void GameModel::encounterCompletionMessageHandler(const Json& message) {
    updateUsers(message);
    onEncounterCompleted(rewardOf(message));
}

void GameModel::missionActionHandler(const Json& message) {
    updateUsers(message);
    if (!onMissionActionRecompense) {
        return;
    }
    const Ptr<RecompenseHelper> reward = rewardOf(message);
    if (!RecompenseHelperInfo::getInfo(reward).isEmpty) {
        onMissionActionRecompense(reward);
    }
}

void GameModel::battleStaminaChange(const Json& message) {
    const StringMap<int> staminaBefore = _statistics->getHeroesForStat(message);
    updateUsers(message);
    _statistics->sendBattleStamina(staminaBefore);
}

void GameModel::restoreStaminaChange(const Json& message) {
    const List<std::string> heroIds = _statistics->getHeroesForStat(message).keys();
    const int premiumBefore = premiumOf(*_player);
    updateUsers(message);
    _statistics->sendRestoredStamina(heroIds, std::abs(premiumOf(*_player) - premiumBefore));
}

void GameModel::counterChangeHandler() {
    _eventDispatcher->executeEvent(GlobalEventsName::CounterChanged);
}

void GameModel::flagsChangeHandler(const Json& flags) {
    _eventDispatcher->executeEvent(GlobalEventsName::GlobalFlagsChanged);
    for (const JsonMember& flag : flags.members()) {
        _eventDispatcher->executeEvent(GlobalEventsName::ConcreteGlobalFlagChanged, flag.key);
    }
}

void GameModel::ratingChanges(const std::string&, const Json& ratingDiff) {
    for (const auto& [key, value] : ratingDiff.members()) {
        if (text::contains(key, "player") && value.isInt()) {
            const RatingChange change = {_player->rating ? _player->rating->player : 0, value.asInt()};
            _log->LogFormat(LogTag, "Rating change: {0} - {1}", change[0], change[1]);
            _eventDispatcher->executeEvent(GlobalEventsName::RatingChanges, change);
        }
    }
}

} // namespace tw
