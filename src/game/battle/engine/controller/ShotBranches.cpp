/*
 * Two queries steer a cutscene by a battle step whose outcome is already computed: one names the
 * link to leave a finished shot by, the other an index into the shots on offer. Both only read the
 * step, so neither can change the outcome.
 */
#include "game/battle/engine/controller/ShotBranches.h"

#include "game/battle/engine/steps/BattleStep.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceShot.h"

namespace tw::ShotBranches {
namespace {

bool isUnhurt(const Ptr<BattleStepHero>& hero) {
    return hero->Damage->fullDamage() == 0;
}

// The three shots of an area attack are told apart by their chances: all fall, one escapes, more escape.
int areaAttackShot(const BattleStep& step, const List<Ptr<SequenceShot>>& shots) {
    const int escaped =
        step.Heroes.countIf([](const auto& hero) { return hero->Role == HeroRole::Defender && isUnhurt(hero); });
    // No unhurt defender gives 1, one gives 0.5, two or more give 0. Floats hold these three
    // values exactly, which is why the shots can be matched with a plain equality.
    const float chance = 1 - 0.5f * static_cast<float>(std::min(escaped, 2));
    return std::max(shots.findIndex([&](const auto& shot) { return shot->chance == chance; }), 0);
}

} // namespace

int outcomeSocket(const BattleStep& turn, const SequenceShot* endedShot, std::optional<QTEResult> gesture) {
    if (!endedShot || !endedShot->isQTEScene) {
        return SequenceController::SuccessSocket;
    }
    const SequenceType action = turn.ActionType();
    if ((action == SequenceType::Hit || action == SequenceType::FreeAttack) && turn.isDeathType()) {
        return SequenceController::DeathSocket;
    }
    // A missing gesture counts as Normal and so leaves by the fail socket.
    return gesture.value_or(QTEResult::Normal) != QTEResult::Normal ? SequenceController::SuccessSocket
                                                                    : SequenceController::FailSocket;
}

int forcedShot(const BattleStep& turn, const List<Ptr<SequenceShot>>& shots) {
    if (turn.SpecialName == "aoe_free_attack" && shots.count() == 3) {
        return areaAttackShot(turn, shots);
    }
    if (turn.IsCrit && !turn.isDeathType()) {
        return shots.findIndex([](const auto& shot) { return shot->isWinShot; });
    }
    return ByChance;
}

} // namespace tw::ShotBranches
