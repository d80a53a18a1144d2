#include "game/notifications/messages/MessageServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/notifications/messages/DirectMessageWindow.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/notifications/reminders/GameNotifications.h"
#include "game/notifications/reminders/NotificationCenter.h"

namespace tw {

void MessageServices::registerServices(IIoC& ioc) {
    // The table of modules lists one module a feature, so the notification centre has no module of its own; like
    // every class registered here it is one shared instance, made on first lookup.
    ioc.registerClass<INotificationCenter, NotificationCenter>();
    ioc.registerClass<IGameNotifications, GameNotifications>();
    ioc.registerClass<IRebootHintModel, RebootHintModel>();
}

void installMessageComponents() {
    ComponentClasses::add<DirectMessageWindow>();
}

} // namespace tw
