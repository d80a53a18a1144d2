/*
 * Ties the pointer label to a target set in the scene, and shows its background and text just
 * while that target is off the screen.
 */
#include "game/ships/battle/ShipBattlePointerLabel.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/map/scene/MapSceneObject.h"

namespace tw {

TW_TABLE(ShipBattlePointerLabel) {
    TW_MEMBERS(_label);
    // The scene names it: the template cannot.
    TW_OPTIONAL(_pointerTarget);
}

void ShipBattlePointerLabel::whenStarted() {
    init(_pointerTarget->getComponent<MapSceneObject>());
    LabelWithPointer::whenStarted();
    _iconMaterialWrapper->setMaterialTo({_pointerBackground});
    _iconMaterialWrapper->colorizeShield(GUIConstant::ColorAction());
}

bool ShipBattlePointerLabel::showParts() {
    const bool outOfSight = !isInScreenRange();
    setShown(_pointerBackground, outOfSight);
    setShown(_label, outOfSight);
    // The reverse of `outOfSight`: true while the target is in range and both parts are hidden.
    return isInScreenRange();
}

} // namespace tw
