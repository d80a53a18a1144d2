#include "game/notifications/messages/MessageServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/notifications/messages/DirectMessageWindow.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/notifications/reminders/GameNotifications.h"

namespace tw {

void MessageServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IGameNotifications, GameNotifications>();
    ioc.registerClass<IRebootHintModel, RebootHintModel>();
}

void installMessageComponents() {
    ComponentClasses::add<DirectMessageWindow>();
}

} // namespace tw
