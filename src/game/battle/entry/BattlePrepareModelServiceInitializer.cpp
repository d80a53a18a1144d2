/*
 * Makes the windows around a battle known to the program in two separate steps: the container gets
 * a factory for the prepare model, and the component registry gets the window classes.
 */
#include "game/battle/entry/BattlePrepareModelServiceInitializer.h"

#include "engine/scene/ComponentClasses.h"
#include "game/battle/entry/prepare/BattlePrepareCarouselHeroPortrait.h"
#include "game/battle/entry/prepare/BattlePrepareModel.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/prepare/HateMark.h"
#include "game/battle/entry/preview/BattleWindow.h"
#include "game/battle/entry/preview/GUIBattleHeroInfo.h"
#include "game/battle/entry/results/BattleEndWindow.h"
#include "game/battle/entry/tactics/FactionTacticElement.h"
#include "game/battle/entry/tactics/TacticsWindow.h"

namespace tw {

void BattlePrepareModelServiceInitializer::registerServices(IIoC& ioc) {
    ioc.registerSmartFactory<IBattlePrepareModel, BattlePrepareModel>();
}

// It needs no container, so it stands outside the initializer. The classes are template arguments,
// so a new one needs its header included above as well.
void installBattleWindows() {
    ComponentClasses::add<BattleWindow, BattlePrepareWindow, BattlePrepareCarouselHeroPortrait, BattleStartButtons,
                          HateMark, TacticsWindow, FactionTacticElement, BattleEndWindow, GUIBattleHeroInfo>();
}

} // namespace tw
