/*
 * Checks that a default-made parameter record has the tested switches on except modal dialogs and
 * names no arena, and that noEnemyPreview() gives a new record per call with the enemy heroes'
 * switch off.
 */
#include "game/battle/engine/model/BattleFlowParameters.h"

#include <gtest/gtest.h>

namespace tw {

TEST(FlowParameters, StartWithEveryWindowAndCutsceneAndNoArena) {
    const auto parameters = make<BattleFlowParameters>();
    for (const bool on :
         {parameters->isReplayButtonAvailable, parameters->isReturnOnPreviousScreen,
          parameters->isPreviewWindowAvailable, parameters->isEnemyHeroesInPreviewAvailable,
          parameters->isPrepareWindowAvailable, parameters->isShowStartSequence, parameters->isShowEndSequence,
          parameters->isPassiveAbilitiesAvailable, parameters->isRageEnabled}) {
        EXPECT_TRUE(on);
    }
    EXPECT_FALSE(parameters->isOpenDialogsModal);
    EXPECT_EQ(parameters->battleArena, "");
}

// Callers change the record they are given, so a shared one would leak one battle's switches into the next.
TEST(FlowParameters, EveryHiddenEnemyPreviewIsANewRecord) {
    const auto first = BattleFlowParameters::noEnemyPreview();
    const auto second = BattleFlowParameters::noEnemyPreview();
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(first->isEnemyHeroesInPreviewAvailable);
    // The write comes after both records exist, so the second one's switch staying true shows that
    // a caller's change to one record does not reach the other.
    first->isShowEndSequence = false;
    EXPECT_TRUE(second->isShowEndSequence);
    EXPECT_TRUE(second->isPreviewWindowAvailable);
    EXPECT_FALSE(second->isOpenDialogsModal);
}

} // namespace tw
