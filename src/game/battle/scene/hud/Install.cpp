/*
 * Registers the component classes of the battle HUD, tactics and gestures by type in a single
 * call, grouped by area. It keeps no state of its own, and a new component that content is to name
 * needs both its header and an entry here.
 */
#include "game/battle/scene/hud/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/battle/scene/gestures/CamGesture.h"
#include "game/battle/scene/gestures/GestureCircle.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/battle/scene/gestures/GestureSwipe.h"
#include "game/battle/scene/hud/BattleLabel.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/BattlePortraitText.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/BloomFlash.h"
#include "game/battle/scene/hud/ChangeHealthColor.h"
#include "game/battle/scene/hud/DamageCounter.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/battle/scene/hud/RageBar.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/battle/scene/tactics/GUITacticsSelector.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/battle/scene/tactics/TacticsChoice.h"

namespace tw {

void installBattleHud() {
    // `RageHighlight` comes with the header of `RageBar`, which looks for it among the children of
    // the glow it plays.
    ComponentClasses::add<BattleScreen, BattleArenaScreen, BloomFlash, RageBar, RageHighlight, BattleLabel,
                          DamageCounter>();
    // `HeroesHealthPanel` asks each portrait it makes from the template for its `BattlePortrait`,
    // so the two belong together here.
    ComponentClasses::add<HeroesHealthPanel, BattlePortrait, BattlePortraitText, ChangeHealthColor>();
    ComponentClasses::add<TacticsChoice, TacticIcon, GUIInfoTactic, GUITacticsSelector>();
    ComponentClasses::add<GestureManagerView, CamGesture, Gesture, GestureSwipe, GestureHorisontalDecor>();
    ComponentClasses::add<GestureClick, GestureClickFree, GestureCircle, GestureCircleFree, GestureCircleRadial>();
    ComponentClasses::add<GestureMultiSelect, GestureMultiSelect2D, GestureSelectArrow>();
}

} // namespace tw
