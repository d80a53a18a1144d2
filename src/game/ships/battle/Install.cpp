/*
 * Registers the component classes of the clan war's sea with `ComponentClasses`, first the battle
 * with its ships, labels and panel, then the ambient ships.
 */
#include "game/ships/battle/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/ships/ShipBattle.h"
#include "game/ships/ShipsBattleController.h"
#include "game/ships/ambient/ShipAI.h"
#include "game/ships/ambient/ShipsAIController.h"
#include "game/ships/battle/BattleShip.h"
#include "game/ships/battle/ShipBattleLabel.h"
#include "game/ships/battle/ShipBattlePanel.h"
#include "game/ships/battle/ShipBattlePointerLabel.h"
#include "game/ships/battle/ShipRegionPresenter.h"

namespace tw {

void installShipBattleComponents() {
    ComponentClasses::add<ShipBattle, ShipsBattleController, BattleShip, ShipBattlePanel, ShipBattleLabel,
                          ShipBattlePointerLabel, ShipRegionPresenter>();
    // `ShipMovement` is declared in `ShipAI.h`, so it has no include of its own.
    ComponentClasses::add<ShipAI, ShipMovement, ShipsAIController>();
}

} // namespace tw
