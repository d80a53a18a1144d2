#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

using ProcessorFactory = Ptr<GUINotificationProcessor> (*)();

template <class Processor>
Ptr<GUINotificationProcessor> makeProcessor() {
    return IoCHelper::instantiate<Processor>();
}

/// One `makeProcessor` for each processor class, in the order in which they are made and disposed.
List<ProcessorFactory> notificationProcessorTypes();

} // namespace tw
