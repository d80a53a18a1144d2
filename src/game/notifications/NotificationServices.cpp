/*
 * Makes the badge, toast and news feed classes known to the game. Services go into the container,
 * two of them under an interface, while the windows, items and toast containers go into the
 * component registry through a separate entry point.
 */
#include "game/notifications/NotificationServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/notifications/GUINotificationAggregator.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/news/NewsArticleWindow.h"
#include "game/notifications/news/NewsFeedModel.h"
#include "game/notifications/news/NewsFeedViewItem.h"
#include "game/notifications/news/NewsFeedWindow.h"
#include "game/notifications/news/RequirementTextDone.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/KeepClearOfToasts.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

void NotificationServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IGUINotificationAggregator, GUINotificationAggregator>();
    // Registered under its own class, as it has no interface: Init and Dispose in
    // GUINotificationProcessorInitialization both look it up by this type and must reach the same
    // list, or a restart would leave the earlier processors running.
    ioc.registerClass<RunningNotificationProcessors>();
    // The news model comes with the notification services rather than with a module of its own.
    ioc.registerClass<INewsFeedModel, NewsFeedModel>();
}

void installNotificationComponents() {
    using ComponentClasses::add;
    add<NotificationQueueProvider, NotificationQueueProvider::DisablerWatcher, KeepClearOfToasts>();
    add<NotificationQueueItem, AutobotNotificationQueueItem>();
    add<NewsFeedWindow, NewsFeedViewItem, NewsArticleWindow, RequirementTextDone>();
}

} // namespace tw
