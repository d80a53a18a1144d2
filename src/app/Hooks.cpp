#include "app/Hooks.h"

#include "game/graphics/quality/ShadersWarmUpHelper.h"
#include "game/notifications/reminders/GameNotifications.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/SdkInitialization.h"
#include "game/startup/lifecycle/ApplicationBehaviour.h"
#include "game/startup/lifecycle/InitTheGame.h"
#include "game/startup/lifecycle/InitializationHelper.h"

namespace tw {
namespace {

Ptr<LifecycleHooks> allHooks() {
    const auto hooks = make<LifecycleHooks>();
    // clang-format off
    hooks->firstStartHomeThreadMethods = {
        PermanentObjects::init, // first: the volumes cannot be set before the audio root exists
        GameNotificationsInitializer::init,
        ShadersWarmUpHelper::init,
        InitTheGame::init,
    };
    hooks->applicationSuspendMethods = {
        ApplicationBehaviour::onApplicationPauseHandler,
        GameNotificationsInitializer::onApplicationSuspendHandler,
    };
    hooks->applicationAwakeMethods = {
        ApplicationBehaviour::onApplicationResumeHandler,
        GameNotificationsInitializer::onApplicationResumeHandler,
        FacebookInitialization::initFacebook,
        HelpshiftInitialization::updateNotificationCount,
    };
    hooks->applicationQuitMethods = {
        ApplicationBehaviour::onApplicationQuitHandler,
    };
    // clang-format on
    return hooks;
}

} // namespace

void HookServices::registerServices(IIoC& ioc) {
    ioc.registerFactory<LifecycleHooks>([] { return allHooks(); });
}

} // namespace tw
