#include "game/events/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/events/pair/views/EventCardProbability.h"
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"
#include "game/events/pair/views/EventHeroTaskWindow.h"
#include "game/events/treasurehunt/views/TreasureHuntBattleItem.h"
#include "game/events/treasurehunt/views/TreasureHuntEventItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogView.h"
#include "game/events/treasurehunt/views/TreasureHuntWinWindow.h"
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "game/events/windows/EventBannerWindow.h"

namespace tw {

void installEventComponents() {
    ComponentClasses::add<EventBannerWindow>();
    ComponentClasses::add<EventHeroTaskWindow, EventHeroTaskPrepareWindow, EventCardProbability>();
    ComponentClasses::add<TreasureHuntWindow, TreasureHuntEventItem, TreasureHuntBattleItem, TreasureHuntLogView,
                          TreasureHuntLogItem, TreasureHuntWinWindow>();
}

} // namespace tw
