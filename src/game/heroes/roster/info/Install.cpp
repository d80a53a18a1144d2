/*
 * Registers the component classes of the hero window, its recolouring and its gear views with the
 * engine's class list in a single call.
 */
#include "game/heroes/roster/info/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/heroes/development/gear/views/GearBooster.h"
#include "game/heroes/development/gear/views/GearInventorySubWindow.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/gear/views/GearStats.h"
#include "game/heroes/development/gear/views/GearTreeSubWindow.h"
#include "game/heroes/development/gear/views/GearWindow.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"
#include "game/heroes/roster/info/HeroAbility.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/heroes/roster/info/HeroInfoWindow.h"
#include "game/heroes/roster/info/HeroStat.h"
#include "game/heroes/roster/info/paint/ColorItem.h"
#include "game/heroes/roster/info/paint/HeroCustomizationWindow.h"
#include "game/heroes/roster/info/paint/HeroRecolorWindow.h"

namespace tw {

// The classes are grouped by screen area: the hero window with its parts, recolouring, gear
// windows, then the smaller gear widgets. A new component of this feature belongs in the matching
// group, and its header among the includes, since add takes the classes as template arguments.
void installHeroInfoComponents() {
    ComponentClasses::add<HeroInfoScreen, HeroInfoWindow, HeroStat, widgets::HeroAbility, GUICharacterStandPoint>();
    ComponentClasses::add<HeroCustomizationWindow, HeroRecolorWindow, ColorItem>();
    ComponentClasses::add<GearWindow, GearInventorySubWindow, GearTreeSubWindow>();
    ComponentClasses::add<GearItem, GearItemLight, GearStats, GearBooster>();
}

} // namespace tw
