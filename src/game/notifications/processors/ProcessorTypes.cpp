#include "game/notifications/processors/ProcessorTypes.h"

#include "game/notifications/processors/GUINotificationProcessor_Clans.h"
#include "game/notifications/processors/GUINotificationProcessor_NewsFeed.h"
#include "game/notifications/processors/GUINotificationProcessor_Quests.h"
#include "game/notifications/processors/GUINotificationProcessor_Region.h"
#include "game/notifications/processors/GUINotificationProcessor_Ship.h"

namespace tw {

// Each processor joins this list, in its place, as its feature lands.
List<ProcessorFactory> notificationProcessorTypes() {
    return {
        &makeProcessor<GUINotificationProcessor_Clans>,    &makeProcessor<GUINotificationProcessor_Region>,
        &makeProcessor<GUINotificationProcessor_Ship>,     &makeProcessor<GUINotificationProcessor_Quests>,
        &makeProcessor<GUINotificationProcessor_NewsFeed>,
    };
}

} // namespace tw
