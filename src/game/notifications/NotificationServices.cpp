#include "game/notifications/NotificationServices.h"

#include "game/core/ioc/IIoC.h"
#include "game/notifications/GUINotificationAggregator.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/news/NewsFeedModel.h"

namespace tw {

void NotificationServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IGUINotificationAggregator, GUINotificationAggregator>();
    ioc.registerClass<RunningNotificationProcessors>();
    ioc.registerClass<INewsFeedModel, NewsFeedModel>();
}

} // namespace tw
