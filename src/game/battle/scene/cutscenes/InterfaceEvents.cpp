/*
 * Registers the interface items' fields and pairs the showing of tactics with their hiding.
 */
#include "game/battle/scene/cutscenes/InterfaceEvents.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(ShowTactics) {}
TW_TABLE(ShowCurrentTactic) {}
TW_TABLE(ShowAbilityName) {
    TW_MEMBERS(textKey, revertSide, playerPosition, enemyPosition);
    TW_OPTIONAL(playerLabel, enemyLabel);
}
TW_ENUM_VALUES(ShowBuffs::Side, Player, Enemy);
TW_FIELDS(ShowBuffs, side);

void ShowTactics::Trigger() {
    _isRunning = true;
    onShowTactics();
}

void ShowTactics::End() {
    // `Stop` comes here too, so the flag keeps the hiding to one per showing.
    if (std::exchange(_isRunning, false)) {
        onHideTactics();
    }
}

} // namespace tw
