#include "game/notifications/GUINotificationProcessorInitialization.h"

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/ProcessorTypes.h"

namespace tw {

void RunningNotificationProcessors::add(Ptr<GUINotificationProcessor> processor) {
    _processors.push_back(std::move(processor));
}

void RunningNotificationProcessors::Dispose() {
    for (const Ptr<GUINotificationProcessor>& processor : std::exchange(_processors, {})) {
        processor->Dispose();
    }
}

void GUINotificationProcessorInitialization::Init() {
    const Ptr<RunningNotificationProcessors> running = service<RunningNotificationProcessors>();
    running->Dispose();
    for (const ProcessorFactory makeOne : notificationProcessorTypes()) {
        running->add(makeOne());
    }
}

void GUINotificationProcessorInitialization::Dispose() {
    service<RunningNotificationProcessors>()->Dispose();
}

} // namespace tw
