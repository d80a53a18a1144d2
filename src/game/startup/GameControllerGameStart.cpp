// What follows the game server's start message.
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/settings/IGameSettings.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/InitStatHelper.h"
#include "game/server/IServer.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/GameRequests.h"
#include "game/startup/BackEndFinder.h"
#include "game/startup/GameController.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/resources/BundlePhase.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/offers/OffersWaiter.h"
#include "game/store/purchases/IPurchaseProcessor.h"
#include "game/store/purchases/IStoreBinding.h"

namespace tw {
namespace {

/// Long enough to see the full bar.
constexpr double kLoadedPauseSeconds = 0.5;

} // namespace

void GameController::onGameStarted() {
    _isGameStarted = true;
    triggerUnfinishedTransactions();
    // Any subscriptions block asks for a check, whether or not it holds an `active` table, even an empty one: the
    // record reads a missing table as an empty one, so the two cannot be told apart here, and the cost of each mistake
    // decides. A check too many costs one request and its answer; a check missed leaves a subscription that has
    // lapsed or renewed meanwhile wrong until the next start.
    if (_playerState->state()->subscriptions) {
        _server->sendMessage(SMCheck("subscriptions"));
    }
    _homeThread->executeCoroutine(startGame());
    if (shouldCheckAccount()) {
        _homeThread->executeCoroutine(checkAccountIdAndShowMessage());
    }
}

void GameController::onGameStartedError(const Payload& parameter) {
    const std::string error = parameter.valueOr<std::string>("error/connection_error");
    // "disconnected" is no word of the server's but the client's own for an answer that a lost connection took with
    // it, and it has no text: the player is told of the loss, in the dialog that the loss itself would show.
    if (error == ServerErrorDisconnected) {
        showConnectionLost();
        return;
    }
    showSingleFatalErrorDialog({serverErrorText(error)}, error);
    if (error == "user_is_banned") {
        InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_ban);
    }
}

Routine GameController::startGame() {
    copyProfileSettings();
    if (const Ref<SplashScreen> splash = SplashScreen::current()) {
        splash->setLabel("loading/done");
        splash->lowerHelpButton();
        splash->setProgress(1);
    }
    // The region's sea and islands pay for their first drawing behind the full bar.
    if (const std::string mission = _gameModel->remoteLoad(IGameModel::CurrentMissionKey).value_or("");
        !mission.empty()) {
        _screens->preloadScreenEnvironment(mission);
    }
    co_await make<WaitSeconds>(kLoadedPauseSeconds);
    _bus->executeEvent(GlobalEventsName::ExecuteAllQuests);
    openFirstRegion();
}

void GameController::copyProfileSettings() {
    if (const Ptr<ProfileBase> profile = _playerState->profile()) {
        _gameSettings->initRemote({.profileVisible = !profile->locked,
                                   .profileSearchLock = profile->search_locked,
                                   .showClanTag = profile->show_clan_tag,
                                   .showVIP = profile->show_vip,
                                   .locale = profile->locale});
    }
}

void GameController::openFirstRegion() {
    const std::string currentMission = _gameModel->remoteLoad(IGameModel::CurrentMissionKey).value_or("");
    if (!currentMission.empty()) {
        startRegion(currentMission);
        return;
    }
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    if (!quests || !quests->completed.contains(IntroQuestName)) {
        _log->Log(LogTag, "no current mission while user is still on tutorial waiting for quest to start one");
        return;
    }
    _log->LogError(LogTag, "failed to get currentMission on game start but the tutorial is already finished, "
                           "loading first region");
    List<std::string> regions = service<ISimpleLibrary<GOMissionTemplate>>()->keys().filter(ScreenNames::isMission);
    regions.sort();
    // Game data without a single region leaves nowhere to go: it has failed its check.
    if (regions.empty()) {
        onResourceCheckFailed();
    } else {
        startRegion(regions.front());
    }
}

void GameController::startRegion(const std::string& regionMissionId) {
    const auto open = [this, regionMissionId] {
        // A restart that began meanwhile has the last word.
        if (!_isReconnecting) {
            _screens->setScreen(regionMissionId);
            _bundlePhase->removeSplashScreen();
        }
    };
    _effects->showFader(false, {}, bind(this, open), !_screens->checkScreenEnvironmentLoaded(regionMissionId));
}

void GameController::receiveStoreProducts(std::optional<StringMap<bool>> concreteProducts) {
    StringMap<bool> products;
    if (concreteProducts) {
        products = std::move(*concreteProducts);
    } else {
        // Held here: the loop would outlive a catalogue that only the call's result keeps.
        const Ptr<StoreConfig> config = service<IStoreConfigReader>()->getConfig();
        for (const auto& [id, item] : config->items) {
            products.set(id, item->type == StoreItemType::subscription);
        }
    }
    const auto onDone = [this](bool, const std::string&) { OnPurchaseProductsUpdated(); };
    service<IStoreBinding>()->fetchProducts(products, bindWeak(this, onDone));
}

void GameController::OnPurchaseProductsUpdated() {
    _isProductsReceived = true;
    triggerUnfinishedTransactions();
}

void GameController::triggerUnfinishedTransactions() {
    if (!_isProductsReceived || !_isGameStarted) {
        return;
    }
    const Ptr<IPurchaseProcessor> purchases = service<IPurchaseProcessor>();
    purchases->isSilentMode = true;
    purchases->triggerUnfinishedTransactions();
    if (!_offersWaiter) {
        _offersWaiter = IoCHelper::instantiate<OffersWaiter>();
    }
}

void GameController::showDirectMessages() {
    const auto messages = _playerState->state()->direct_messages;
    List<std::string> ids = messages.keys().filter(
        [&](const std::string& id) { return messages.at(id) && messages.at(id)->status == DirectMessage::OpenStatus; });
    ids.sortBy([&](const std::string& id) { return -messages.at(id)->created_at; });
    for (const std::string& id : ids) {
        _gui->enqueueDialog([id] { service<IFeatureEntries>()->open("direct_message", {.id = id}); });
    }
}

bool GameController::shouldCheckAccount() const {
    const Ptr<GameSettingsServer> settings = _gameModel->gameSettings();
    return settings && settings->dont_check_android_user_id == 0 && !_isSocialReauth &&
           !_session.isSocialAuthentificated && service<IAuthenticationProvider>()->serverAuthenticationData();
}

// The games sign-in came too late for the login, and may belong to another account than this device's.
Routine GameController::checkAccountIdAndShowMessage() {
    const auto finder = IoCHelper::instantiate<BackEndFinder>();
    co_await finder->findAccountOfSignIn();
    if (finder->accountOfSignIn().value_or(userId()) == userId()) {
        co_return;
    }
    const auto changeAccount = [this] {
        _isSocialReauth = true;
        restartTheGame(false, "change_account", 0);
    };
    MessageBoxWindow::showMessage("dialog/message/description/another_progress_android", bind(this, changeAccount),
                                  MessageBoxWindow::ButtonsType::OkCancel);
}

} // namespace tw
