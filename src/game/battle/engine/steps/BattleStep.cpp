/*
 * Answers questions about one battle step from its hero entries and its ability name: whose turn
 * it is, whether someone dies, which sequence and cutscene fit. The side and the action type are
 * worked out on first use and then kept, so the entries and the name must be filled in before
 * either is asked for.
 */
#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

Ptr<BattleStepHero> BattleStep::firstWithRole(HeroRole role) const {
    return Heroes.find([role](const auto& entry) { return entry->Role == role; });
}

Ptr<BattleStepHero> BattleStep::entryOf(int heroId) const {
    return Heroes.find([heroId](const auto& entry) { return entry->Id == heroId; });
}

// Without an attacker the side is inferred from a victim: an enemy defender means the player's
// turn. If no role matches, the player is returned but not stored, so a later call looks again.
HeroSide BattleStep::turnSide() const {
    if (_turnSide) {
        return *_turnSide;
    }
    if (const auto attacker = firstWithRole(HeroRole::Attacker)) {
        _turnSide = attacker->Side;
    } else if (const auto defender = firstWithRole(HeroRole::Defender)) {
        _turnSide = getOppositeSide(defender->Side);
    } else if (const auto dead = firstWithRole(HeroRole::Dead)) {
        _turnSide = getOppositeSide(dead->Side);
    }
    return _turnSide.value_or(HeroSide::Player);
}

bool BattleStep::isDeathType() const {
    return Heroes.any([](const auto& entry) { return entry->IsDead; });
}

// The plain attack must match exactly, but any name that contains the free attack's name is ruled
// out too.
bool BattleStep::isSpecial() const {
    return SpecialName != AttackName && SpecialName.find(FreeAttackName) == std::string::npos;
}

bool BattleStep::isStepWithDamage() const {
    return Heroes.any([](const auto& entry) { return entry->Damage->fullDamage() > 0; });
}

SequenceType BattleStep::ActionType() const {
    if (_actionType == SequenceType::None) {
        _actionType = getActionTypeByDefault();
    }
    return _actionType;
}

SequenceType BattleStep::getActionTypeByDefault() const {
    const auto attacker = firstWithRole(HeroRole::Attacker);
    // A step without an attacker counts as the player's.
    const bool byEnemy = attacker && attacker->Side == HeroSide::Enemy;
    if (SpecialName == AttackName) {
        return byEnemy ? SequenceType::Defend : SequenceType::Hit;
    }
    // Free attacks end up here too, since only the plain attack's name is tested above.
    return byEnemy ? SequenceType::SpecialDefend : SequenceType::Special;
}

// The order sets the priority: a critical special shows as Special, and a critical free attack as
// Crit. The quick-time outcome matters only when none of these applies.
CutsceneObjectType BattleStep::getCutsceneType(std::optional<bool> qteOutcome) const {
    if (isSpecial()) {
        return CutsceneObjectType::Special;
    }
    if (IsCrit) {
        return CutsceneObjectType::Crit;
    }
    if (SpecialName == FreeAttackName) {
        return CutsceneObjectType::Freeattack;
    }
    if (qteOutcome) {
        return *qteOutcome ? CutsceneObjectType::QTESuccess : CutsceneObjectType::QTEFail;
    }
    return CutsceneObjectType::Attack;
}

} // namespace tw
