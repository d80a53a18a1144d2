#pragma once

#include "base/Record.h"

namespace tw {

/// The switches with which the starter of a battle shapes its windows, its cutscenes and its rules.
struct BattleFlowParameters : Record {
    bool isReplayButtonAvailable = true; // after a defeat
    bool isReturnOnPreviousScreen = true;
    bool isPreviewWindowAvailable = true;
    bool isEnemyHeroesInPreviewAvailable = true;
    bool isPrepareWindowAvailable = true;
    bool isShowStartSequence = true;
    bool isShowEndSequence = true;
    bool isOpenDialogsModal = false;
    bool isPassiveAbilitiesAvailable = true;
    bool isRageEnabled = true;
    std::string battleArena; // unless empty, replaces the arena of the battle's kind

    /// A new record whose preview hides the enemies.
    static Ptr<BattleFlowParameters> noEnemyPreview();

    TW_RECORD(BattleFlowParameters);
};

} // namespace tw
