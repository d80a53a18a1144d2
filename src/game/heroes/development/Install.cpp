/*
 * Adds the component classes of boosters, disassembly, the mercenary market and hero tasks to
 * ComponentClasses, one call or two for each feature. The classes are passed as template
 * arguments, so no component is made here.
 */
#include "game/heroes/development/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/heroes/development/boosters/views/AvatarBooster.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterChestSound.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"
#include "game/heroes/development/boosters/views/ValentineEventCardBooster.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/disassembly/views/DisassembleSelectorWindow.h"
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"
#include "game/heroes/development/mercenary/views/MarketItem.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/MarketWindow.h"
#include "game/heroes/development/mercenary/views/MercEndHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercRewardWindow.h"
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"
#include "game/heroes/development/mercenary/views/RentHeroItem.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"

namespace tw {

void installHeroDevelopmentComponents() {
    // BoosterCard has no header of its own name among the includes. It comes in through another
    // one, so an include that looks unneeded may be what declares it.
    ComponentClasses::add<BoosterScreen, BoosterChest, BoosterStand, BoosterOpenAnimation, AvatarBooster,
                          BoosterChestSound, BoosterCard, ValentineEventCardBooster>();
    ComponentClasses::add<DisassembleScreen, DisassembleWindow, DisassembleSelectorWindow>();
    // The market's own windows and cards stand apart from the windows for preparing, renting and
    // ending a hire, which follow in the next call.
    ComponentClasses::add<MarketListWindow, MarketItem, MarketWindow, MarketHeroCard, MercSelectHireMessage>();
    // MercEndHeroItem and MercEndHolderItem also lack headers of their own name here, and depend
    // on what the other includes bring in.
    ComponentClasses::add<MercPrepareWindow, MercRentHeroWindow, RentHeroItem, MercEndHeroWindow, MercEndHeroItem,
                          MercEndHolderItem, MercRewardWindow>();
    ComponentClasses::add<HeroTasksListWindow, HeroTaskItem, HeroRequirementItem, HeroTaskPrepareWindow>();
}

} // namespace tw
