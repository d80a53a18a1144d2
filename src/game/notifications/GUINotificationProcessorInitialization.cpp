#include "game/notifications/GUINotificationProcessorInitialization.h"

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/ProcessorTypes.h"

namespace tw {

void GUINotificationProcessorInitialization::Init() {
    for (const ProcessorFactory makeOne : notificationProcessorTypes()) {
        service<RunningNotificationProcessors>()->add(makeOne());
    }
}

void GUINotificationProcessorInitialization::Dispose() {
    service<RunningNotificationProcessors>()->Dispose();
}

} // namespace tw
