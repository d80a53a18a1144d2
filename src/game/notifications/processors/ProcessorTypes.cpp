/*
 * Lists the notification processors as factory functions, so that the caller can create them one
 * by one without knowing their classes. Calling the function creates no processor; each is made
 * when its factory is called, with the container instantiating the class. The processors have
 * different constructors, yet their factories share one signature and fit in a single list.
 */
#include "game/notifications/processors/ProcessorTypes.h"

#include "game/notifications/processors/GUINotificationProcessor_AutoBotLog.h"
#include "game/notifications/processors/GUINotificationProcessor_Autobot.h"
#include "game/notifications/processors/GUINotificationProcessor_BattlePass.h"
#include "game/notifications/processors/GUINotificationProcessor_Clans.h"
#include "game/notifications/processors/GUINotificationProcessor_EventHeroTask.h"
#include "game/notifications/processors/GUINotificationProcessor_Events.h"
#include "game/notifications/processors/GUINotificationProcessor_FactionEvent.h"
#include "game/notifications/processors/GUINotificationProcessor_Heroes.h"
#include "game/notifications/processors/GUINotificationProcessor_Mercs.h"
#include "game/notifications/processors/GUINotificationProcessor_NewsFeed.h"
#include "game/notifications/processors/GUINotificationProcessor_Player.h"
#include "game/notifications/processors/GUINotificationProcessor_PvP.h"
#include "game/notifications/processors/GUINotificationProcessor_Quests.h"
#include "game/notifications/processors/GUINotificationProcessor_Region.h"
#include "game/notifications/processors/GUINotificationProcessor_Ship.h"
#include "game/notifications/processors/GUINotificationProcessor_Subscription.h"
#include "game/notifications/processors/GUINotificationProcessor_Tournaments.h"
#include "game/notifications/processors/GUINotificationProcessor_TreasureHunt.h"

namespace tw {

// In the order in which they are made and disposed.
List<ProcessorFactory> notificationProcessorTypes() {
    // The order reads left to right, then down, and differs from the alphabetical order of the
    // includes, so sorting the entries would change the order of creation. A new processor needs
    // both its include and an entry here: with the include alone it compiles but has no factory in
    // the list. An entry given twice would yield two factories for the same class, and with them
    // two sets of handlers.
    return {
        &makeProcessor<GUINotificationProcessor_Clans>,         &makeProcessor<GUINotificationProcessor_Events>,
        &makeProcessor<GUINotificationProcessor_Heroes>,        &makeProcessor<GUINotificationProcessor_Mercs>,
        &makeProcessor<GUINotificationProcessor_PvP>,           &makeProcessor<GUINotificationProcessor_Player>,
        &makeProcessor<GUINotificationProcessor_Region>,        &makeProcessor<GUINotificationProcessor_Ship>,
        &makeProcessor<GUINotificationProcessor_Subscription>,  &makeProcessor<GUINotificationProcessor_Tournaments>,
        &makeProcessor<GUINotificationProcessor_Quests>,        &makeProcessor<GUINotificationProcessor_TreasureHunt>,
        &makeProcessor<GUINotificationProcessor_NewsFeed>,      &makeProcessor<GUINotificationProcessor_FactionEvent>,
        &makeProcessor<GUINotificationProcessor_EventHeroTask>, &makeProcessor<GUINotificationProcessor_AutoBotLog>,
        &makeProcessor<GUINotificationProcessor_Autobot>,       &makeProcessor<GUINotificationProcessor_BattlePass>,
    };
}

} // namespace tw
