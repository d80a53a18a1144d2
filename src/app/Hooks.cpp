#include "app/Hooks.h"

#include "game/chat/ChatEnabledCompleteWaiter.h"
#include "game/clan/RequestHeroCompleteWaiter.h"
#include "game/clan/war/ClanWarCompleteWaiter.h"
#include "game/clan/war/ILadderModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/model/SessionHooks.h"
#include "game/events/RatingChangedWaiter.h"
#include "game/graphics/quality/ShadersWarmUpHelper.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/notifications/reminders/GameNotifications.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/SdkInitialization.h"
#include "game/sequences/ISequenceImporter.h"
#include "game/ships/ShipsBattleController.h"
#include "game/startup/lifecycle/ApplicationBehaviour.h"
#include "game/startup/lifecycle/InitTheGame.h"
#include "game/startup/lifecycle/InitializationHelper.h"

namespace tw {
namespace {

Ptr<LifecycleHooks> allHooks() {
    const auto hooks = make<LifecycleHooks>();
    // Each list is written in the order it runs, so hooks carry no priority and nothing sorts them. Nothing runs at
    // the very first moment: the first-start list stays empty.
    // clang-format off
    hooks->firstStartHomeThreadMethods = {
        PermanentObjects::init, // first: the volumes cannot be set before the audio root exists
        GameNotificationsInitializer::init,
        ShadersWarmUpHelper::init,
        InitTheGame::init,
    };
    // The game hears of a pause or a resume last, once the reminders and the platform services have had theirs.
    hooks->applicationSuspendMethods = {
        GameNotificationsInitializer::onApplicationSuspendHandler,
        ApplicationBehaviour::onApplicationPauseHandler,
    };
    hooks->applicationAwakeMethods = {
        GameNotificationsInitializer::onApplicationResumeHandler,
        FacebookInitialization::onApplicationResumeHandler,
        HelpshiftInitialization::updateNotificationCount,
        ApplicationBehaviour::onApplicationResumeHandler,
    };
    hooks->applicationQuitMethods = {
        ApplicationBehaviour::onApplicationQuitHandler,
    };
    // clang-format on
    return hooks;
}

/// These only have to exist; the waiters are kept by their watcher.
void startTheWaiters() {
    service<IRebootHintModel>();
    IoCHelper::instantiate<RequestHeroCompleteWaiter>();
    IoCHelper::instantiate<ClanWarCompleteWaiter>();
    IoCHelper::instantiate<RatingChangedWaiter>();
    IoCHelper::instantiate<ChatEnabledCompleteWaiter>();
}

void askForTheGlobalLadders() {
    const Ptr<ILadderModel> ladders = service<ILadderModel>();
    ladders->userGlobalLadder();
    ladders->clanGlobalLadder();
}

void cleanOldHeroTasks() {
    service<IHeroTasksModel>()->cleanOldTasks();
}

void clearHeroCollection() {
    service<IHeroCollectionModel>()->clearHeroCollection();
}

void loadTheSequences() {
    service<ISequenceImporter>()->loadSequences("", "");
}

Ptr<SessionHooks> sessionHooks() {
    const auto hooks = make<SessionHooks>();
    // clang-format off
    hooks->gameDataMethods = {
        loadTheSequences,
    };
    hooks->gameStartMethods = {
        GUINotificationProcessorInitialization::Init,
        startTheWaiters,
        askForTheGlobalLadders,
    };
    hooks->restartMethods = {
        cleanOldHeroTasks,
        clearHeroCollection,
        ShipsBattleController::clear,
    };
    // clang-format on
    return hooks;
}

} // namespace

void HookServices::registerServices(IIoC& ioc) {
    ioc.registerFactory<LifecycleHooks>([] { return allHooks(); });
    ioc.registerFactory<SessionHooks>([] { return sessionHooks(); });
}

} // namespace tw
