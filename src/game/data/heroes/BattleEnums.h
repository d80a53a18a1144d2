#pragma once

// The vocabulary that the battle's rules share with its cutscenes.

#include "base/Record.h"

namespace tw {

/// A hero's part in one step.
enum class HeroRole { Attacker, Defender, Neutral, Dead };
TW_ENUM(HeroRole);

enum class DamageType { Base, Mod, Hate, Crit, QTE, Modification };
TW_ENUM(DamageType);

/// The outcome of a quick-time gesture.
enum class QTEResult { Normal, Good, Great };
TW_ENUM(QTEResult);

/// Which variant of a cutscene shows a step.
enum class CutsceneObjectType { None, Attack, Crit, Freeattack, Special, QTESuccess, QTEFail };
TW_ENUM(CutsceneObjectType);

/// What happens in a step. "Defend" marks the enemy's actions, which are shown from the player's side.
enum class SequenceType {
    None,
    Special,
    SpecialDeath,
    SpecialDefend,
    SpecialDefendDeath,
    Hit,
    Defend,
    DefendDeath,
    Dodge,
    DodgeDefend,
    Stun,
    StunDefend,
    Fatality,
    FatalityDefend,
    FreeAttack,
    FreeDefend,
    FreeDefendDeath,
    Poison,
    PoisonDeath,
    PoisonDefend,
    PoisonDefendDeath,
    AmbushPlayer,
    AmbushEnemy
};
TW_ENUM(SequenceType);

namespace SequenceTypeExtention {

constexpr bool isSpecial(SequenceType type) {
    return type >= SequenceType::Special && type <= SequenceType::SpecialDefendDeath;
}
constexpr bool isPoison(SequenceType type) {
    return type >= SequenceType::Poison && type <= SequenceType::PoisonDefendDeath;
}
constexpr bool isDodge(SequenceType type) {
    return type == SequenceType::Dodge || type == SequenceType::DodgeDefend;
}
constexpr bool isFatality(SequenceType type) {
    return type == SequenceType::Fatality || type == SequenceType::FatalityDefend;
}
/// The player's free attack only.
constexpr bool isFreeAtack(SequenceType type) {
    return type == SequenceType::FreeAttack;
}

} // namespace SequenceTypeExtention
} // namespace tw
