/*
 * Registers the component classes of the booster, disassembly and hero task interfaces with
 * ComponentClasses, one function for each group. The functions keep no state and don't call one
 * another, so a caller picks the groups it wants.
 */
#include "game/heroes/development/boosters/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/heroes/development/boosters/views/AvatarBooster.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterChestSound.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/disassembly/views/DisassembleSelectorWindow.h"
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"
#include "game/heroes/development/tasks/views/HeroRequirementItem.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTaskPrepareWindow.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"

namespace tw {

void installBoosterComponents() {
    // The classes are template arguments, so a new one needs both its header included above and
    // its name in this list.
    ComponentClasses::add<BoosterScreen, BoosterChest, BoosterStand, BoosterOpenAnimation, AvatarBooster,
                          BoosterChestSound>();
}

void installDisassemblyComponents() {
    // Disassembly has its own function, so it can be registered without the booster screen's
    // classes.
    ComponentClasses::add<DisassembleScreen, DisassembleWindow, DisassembleSelectorWindow>();
}

void installHeroTaskComponents() {
    ComponentClasses::add<HeroTasksListWindow, HeroTaskItem, HeroRequirementItem, HeroTaskPrepareWindow>();
}

} // namespace tw
