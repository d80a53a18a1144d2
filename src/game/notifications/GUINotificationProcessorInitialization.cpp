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
    // The processors of an earlier start go first: a second set beside them would raise every badge and toast twice.
    // The container holds them, as it holds every other service, in place of a static list.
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
