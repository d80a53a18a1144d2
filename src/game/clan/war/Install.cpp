/*
 * Registers the component classes of the clan war, league, quest and boss screens with
 * `ComponentClasses` in a single call.
 */
#include "game/clan/war/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/bosses/BossWindows.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/clan/war/quest/ClanQuestWindow.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/clan/war/windows/ClanWarEndWindow.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"

namespace tw {

void installClanWarComponents() {
    // A type must be declared before it can be listed, so a new component needs its header above
    // and its name here. Parts such as `RibbonElement` come with a window's header.
    ComponentClasses::add<ClanWarStatWindow, ClanWarMemberItem, ClanWarView, ClanWarEndWindow>();
    ComponentClasses::add<LeagueWindow, RibbonElement, SeasonEndWindow, DivisionView, DivisionElement,
                          ClanWarStartWindow>();
    ComponentClasses::add<ClanQuestWindow, ClanQuestProgressPart, EventMemberView, EventMemberItem>();
    ComponentClasses::add<BossView, BossViewItem, BossViewWindow, BossListWindow, BossWindow, BossStatWindow>();
}

} // namespace tw
