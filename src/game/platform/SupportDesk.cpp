#include "base/Fields.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/gui/controls/messages/OutsidePage.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/SharedState.h"
#include "game/platform/reminders/INotificationCenter.h"

namespace tw {
namespace {

constexpr char LogTag[] = "Helpshift";

struct SupportInstallation : virtual Object {
    bool installed = false;
};

struct DeskSession : virtual Object {
    bool ended = false;
};

const std::string& contactUrl() {
    return service<ISettings>()->serviceSettings()->contactUrl;
}

/// The desk, ready to be shown; empty when the contact page was opened in its place.
Ptr<ISupportDesk> prepareDesk() {
    const Ptr<IGameController> game = service<IGameController>();
    if (game->useOndrelHelp() && text::toLower(game->userCountry()) == "ru") {
        OutsidePage::open(contactUrl());
        return nullptr;
    }
    const Ptr<ISupportDesk> desk = service<ISupportDesk>();
    desk->setMetaData(HelpshiftHelper::getCommonMetaData().dump());
    return desk;
}

/// The desk's own screens come over the game's. One whose session ends before it returns showed none, as on a device
/// without a desk: the player learns where to write instead of meeting a tap that does nothing.
void showDesk(const Action<const Ptr<ISupportDesk>&>& show) {
    const Ptr<ISupportDesk> desk = prepareDesk();
    if (!desk) {
        return;
    }
    const Ptr<DeskSession> session = make<DeskSession>();
    desk->onSessionEnded += bind(session, [session] { session->ended = true; });
    show(desk);
    desk->onSessionEnded.removeAll(session.get());
    if (session->ended) {
        OutsidePage::tellContact(contactUrl());
    }
}

void install(const Ptr<ISupportDesk>& desk) {
    desk->install();
    const Ptr<INotificationCenter> notifications = service<INotificationCenter>();
    // The desk's own token registration is the handler: a forwarding function would only repeat it. Off first: an
    // install that failed below, after subscribing, is tried again and must not add a second one.
    notifications->onRemoteNotificationRegistered -= bind(desk, &ISupportDesk::registerDeviceToken);
    notifications->onRemoteNotificationRegistered += bind(desk, &ISupportDesk::registerDeviceToken);
    // The device may have registered before the desk was installed.
    if (const std::string token = notifications->remoteNotificationToken(); !token.empty()) {
        desk->registerDeviceToken(token);
    }
}

void didReceiveNotificationCount(int count) {
    service<ILog>()->LogFormat(LogTag, "Notification async count : {0}", count);
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::HelpshiftNotificationUpdate, std::to_string(count));
}

} // namespace

Json HelpshiftHelper::getCommonMetaData() {
    const Ptr<IGameController> game = service<IGameController>();
    Json data = Json::object();
    if (!game->userId().empty()) {
        data.set("user-id", game->userId());
        data.set("additional_data", game->paidType());
        const Ptr<IAuthenticationProvider> signIn = TheGame::ioc().getClass<IAuthenticationProvider>(true);
        data.set("isSocialAuthenticated", signIn && signIn->authenticated().value_or(false) ? 1 : 0);
        data.set("hs-tags", Json::array({format("tier_{0}", game->paidType())}));
    }
    data.set("device-id", service<IUserIdentification>()->getUserId());
    return data;
}

void HelpshiftHelper::showConversation() {
    showDesk([](const Ptr<ISupportDesk>& desk) { desk->showConversation(); });
}

void HelpshiftHelper::showFAQ(const std::string& singleFAQId) {
    showDesk([singleFAQId](const Ptr<ISupportDesk>& desk) { desk->showFaq(singleFAQId); });
}

TW_FIELDS(HelpshiftInitialization);

void HelpshiftInitialization::updateNotificationCount() {
    try {
        const Ptr<ISupportDesk> desk = service<ISupportDesk>();
        if (bool& installed = sharedState<SupportInstallation>().installed; !installed) {
            install(desk);
            installed = true;
        }
        service<ILog>()->Log(LogTag, "Request notifications count");
        desk->requestUnreadCount(&didReceiveNotificationCount);
    } catch (const std::exception& failure) {
        service<ILog>()->LogError(LogTag, std::string("HELPSHIFT ERROR ") + failure.what());
    }
}

void HelpshiftInitialization::whenStarted() {
    service<ISupportDesk>()->onSessionEnded += bind(this, &HelpshiftInitialization::helpshiftSessionEnded);
    updateNotificationCount();
}

void HelpshiftInitialization::helpshiftSessionEnded() {
    updateNotificationCount();
    onSessionEnd();
}

} // namespace tw
