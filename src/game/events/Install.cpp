/*
 * Adds the component classes of the event windows, and of the cards, rows and views inside them,
 * to the engine's ComponentClasses, grouped by the event they belong to. It holds no state and
 * creates no window; it only names types. Since each name is a template argument, a new widget
 * needs both its header included here and its name in one of the lists.
 */
#include "game/events/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/defenders/DefendersWindow.h"
#include "game/events/defenders/PrepareDefendersWindow.h"
#include "game/events/faction/views/FactionEventGoalItem.h"
#include "game/events/faction/views/FactionEventRewardOfferItem.h"
#include "game/events/faction/views/FactionEventTabButton.h"
#include "game/events/faction/views/FactionEventWindow.h"
#include "game/events/ladder/LadderViews.h"
#include "game/events/ladder/LadderWindow.h"
#include "game/events/pair/views/EventCardProbability.h"
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"
#include "game/events/pair/views/EventHeroTaskWindow.h"
#include "game/events/tournaments/TournamentBattle.h"
#include "game/events/tournaments/TournamentInfoWindow.h"
#include "game/events/tournaments/TournamentPreviewWindow.h"
#include "game/events/tournaments/TournamentReward.h"
#include "game/events/treasurehunt/views/TreasureHuntBattleItem.h"
#include "game/events/treasurehunt/views/TreasureHuntEventItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogView.h"
#include "game/events/treasurehunt/views/TreasureHuntWinWindow.h"
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/events/weekly/WeeklyWindow.h"
#include "game/events/windows/EventBannerWindow.h"
#include "game/events/windows/HeroRequementEvent.h"

namespace tw {

// EventServices.h declares this function as well as Install.h, and both mean this one definition,
// so a change of its name, parameters or return type has to be made in both headers.
void installEventComponents() {
    ComponentClasses::add<EventBannerWindow>();
    ComponentClasses::add<HeroRequementEvent>();
    ComponentClasses::add<FactionEventWindow, FactionEventRewardOfferItem, FactionEventTabButton>();
    ComponentClasses::add<FactionEventGoalItem>();
    ComponentClasses::add<EventHeroTaskWindow, EventHeroTaskPrepareWindow, EventCardProbability>();
    ComponentClasses::add<TreasureHuntWindow, TreasureHuntEventItem, TreasureHuntBattleItem, TreasureHuntLogView,
                          TreasureHuntLogItem, TreasureHuntWinWindow>();
    // A window stands in one list with the widgets shown within it; TournamentUser has no header
    // of its own name among the includes and comes in with another tournament header.
    ComponentClasses::add<TournamentPreviewWindow, TournamentInfoWindow, TournamentUser, TournamentBattle,
                          TournamentReward>();
    // The views and elements for players and for clans are separate classes, so each is listed by
    // itself.
    ComponentClasses::add<LadderWindow, PlayerLadderView, ClanLadderView, PlayerLadderElement, ClanLadderElement>();
    ComponentClasses::add<DefendersScreen, DefendersWindow, PrepareDefendersWindow>();
    ComponentClasses::add<WeeklyWindow, WeeklyDay>();
}

} // namespace tw
