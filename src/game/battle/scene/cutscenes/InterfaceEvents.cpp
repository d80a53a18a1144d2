#include "game/battle/scene/cutscenes/InterfaceEvents.h"

#include "base/Fields.h"
#include "engine/timeline/Cutscene.h"

namespace tw {

TW_FIELDS(ShowTactics, waitTime);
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
    _isWaiting = onCheckOpen.ask().value_or(false);
}

void ShowTactics::UpdateTime(float, float) {
    // In every frame, since resuming a cutscene resets its speed.
    if (_isWaiting) {
        cutscene()->playbackSpeed = duration / waitTime;
    }
}

void ShowTactics::End() {
    if (std::exchange(_isWaiting, false)) {
        cutscene()->playbackSpeed = 1;
    }
    if (std::exchange(_isRunning, false)) {
        onHideTactics();
    }
}

} // namespace tw
