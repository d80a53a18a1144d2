/*
 * Checks how a battle step decides the way through a cutscene. One test covers the socket by which
 * a shot is left, which depends on the action, on deaths and on the gesture. The other covers the
 * shot that a step forces, as an index into the list, or ByChance when the step forces none. Both
 * run tables of cases over steps and shots built by the two helpers.
 */
#include "game/battle/engine/controller/ShotBranches.h"

#include "game/battle/engine/steps/BattleStep.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceShot.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using enum SequenceType;
using enum QTEResult;

/// The player's hero 0 on the enemies 3 and 4. `hurt` of the defenders take damage, and `killed` of them die.
Ptr<BattleStep> stepOf(SequenceType action, int hurt = 1, int killed = 0, const char* specialName = "attack") {
    const auto step = make<BattleStep>();
    step->SpecialName = specialName;
    step->setActionType(action);
    step->Heroes.push_back(make<BattleStepHero>(0, HeroRole::Attacker, HeroSide::Player));
    // Damage and death are handed out from the first defender on. With hurt 1 and killed 1, enemy
    // 3 is hit and dies while enemy 4 escapes untouched. Keep killed no larger than hurt, or a
    // defender dies without damage.
    for (int defender = 0; defender < 2; ++defender) {
        const auto entry = make<BattleStepHero>(3 + defender, HeroRole::Defender, HeroSide::Enemy);
        if (defender < hurt) {
            entry->Damage = Damage::plain("blow", 10);
        }
        entry->IsDead = defender < killed;
        step->Heroes.push_back(entry);
    }
    return step;
}

Ptr<SequenceShot> shotOf(bool isQTEScene, float chance = 1, bool isWinShot = false) {
    const auto shot = make<SequenceShot>();
    shot->isQTEScene = isQTEScene;
    shot->chance = chance;
    shot->isWinShot = isWinShot;
    return shot;
}

TEST(ShotBranches, AGesturesShotLeavesByTheSocketOfTheOutcome) {
    constexpr int success = SequenceController::SuccessSocket;
    constexpr int fail = SequenceController::FailSocket;
    constexpr int death = SequenceController::DeathSocket;
    // In a gesture's shot a death outranks the gesture, but only for a hit or a free attack: a
    // killing special with a normal gesture still leaves by the fail socket. A missing result
    // counts like a normal one. A shot without a gesture leaves by success even when the step
    // kills.
    const struct {
        const char* what;
        Ptr<BattleStep> turn;
        bool isQTEScene;
        std::optional<QTEResult> gesture;
        int socket;
    } cases[] = {
        {"a killing hit", stepOf(Hit, 1, 1), true, Great, death},
        {"a killing free attack", stepOf(FreeAttack, 1, 1, "free_attack"), true, Normal, death},
        {"a killing special", stepOf(Special, 1, 1, "broadside"), true, Normal, fail},
        {"a normal gesture", stepOf(Hit), true, Normal, fail},
        {"no gesture result", stepOf(Hit), true, std::nullopt, fail},
        {"a good gesture", stepOf(Hit), true, Good, success},
        {"a great gesture", stepOf(Hit), true, Great, success},
        {"a shot without a gesture", stepOf(Hit, 1, 1), false, Normal, success},
    };
    for (const auto& [what, turn, isQTEScene, gesture, socket] : cases) {
        const Ptr<SequenceShot> shot = shotOf(isQTEScene);
        EXPECT_EQ(ShotBranches::outcomeSocket(*turn, shot.get(), gesture), socket) << what;
    }
    // No shot at all is treated like a shot without a gesture.
    EXPECT_EQ(ShotBranches::outcomeSocket(*stepOf(Hit, 1, 1), nullptr, Normal), success);
}

TEST(ShotBranches, ACriticalHitForcesTheWinShotAndAnAreaAttackTheShotOfItsEscapes) {
    // The first win shot has the low chance of 0.2 and the second has 1, so the expected index 1
    // shows that the first is taken without regard to chance.
    const List<Ptr<SequenceShot>> withWinShot{shotOf(false), shotOf(false, 0.2f, true), shotOf(false, 1, true)};
    // For an area attack the chance of a shot is matched with the share of defenders who are hurt:
    // 2 of 2 picks the shot with 1, 1 of 2 the one with 0.5, 0 of 2 the one with 0. When none
    // matches, the first shot is taken. The matching needs the full three shots, and with two it
    // is left to chance.
    const List<Ptr<SequenceShot>> byEscapes{shotOf(true, 0.5f), shotOf(true, 1), shotOf(true, 0)};
    const List<Ptr<SequenceShot>> noneFits{shotOf(true, 0.3f), shotOf(true, 0.3f), shotOf(true, 0.3f)};
    // Marks the given step itself and passes it on, so each case needs a step of its own.
    const auto critical = [](Ptr<BattleStep> step) {
        step->IsCrit = true;
        return step;
    };
    const struct {
        const char* what;
        Ptr<BattleStep> turn;
        List<Ptr<SequenceShot>> shots;
        int chosen;
    } cases[] = {
        {"a critical hit", critical(stepOf(Hit)), withWinShot, 1},
        {"a killing critical hit", critical(stepOf(Hit, 1, 1)), withWinShot, ShotBranches::ByChance},
        {"an ordinary hit", stepOf(Hit), withWinShot, ShotBranches::ByChance},
        {"an area attack that hurts both", stepOf(FreeAttack, 2, 0, "aoe_free_attack"), byEscapes, 1},
        {"an area attack that one escapes", stepOf(FreeAttack, 1, 0, "aoe_free_attack"), byEscapes, 0},
        {"an area attack that both escape", stepOf(FreeAttack, 0, 0, "aoe_free_attack"), byEscapes, 2},
        {"an area attack without its shot", stepOf(FreeAttack, 0, 0, "aoe_free_attack"), noneFits, 0},
        {"an area attack of two shots", stepOf(FreeAttack, 0, 0, "aoe_free_attack"),
         List<Ptr<SequenceShot>>{byEscapes[0], byEscapes[1]}, ShotBranches::ByChance},
    };
    for (const auto& [what, turn, shots, chosen] : cases) {
        EXPECT_EQ(ShotBranches::forcedShot(*turn, shots), chosen) << what;
    }
}

} // namespace
} // namespace tw
