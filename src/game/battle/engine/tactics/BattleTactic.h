#pragma once

#include "base/Record.h"

namespace tw {

/// One tactic of the catalogue (`ISimpleLibrary<BattleTactic>`). Each list has a value for each level, from level 1;
/// an empty one means that the tactic has no such effect.
struct BattleTactic : Record {
    List<float> DamageCoef;
    List<float> CritChanceCoef; // no rule applies it
    List<float> CritChanceMod;
    List<float> CritDamageCoef;
    List<float> VampireCoef; // a share of the attacker's maximum health
    List<float> AdditionalRageCoef;
    List<float> SelfDamagePercent; // a share of its current health

    TW_RECORD(BattleTactic);
};

/// A tactic in one battle.
struct BattleTacticExtension : Record {
    BattleTacticExtension() = default;
    BattleTacticExtension(std::string tacticName, Ptr<BattleTactic> tactic, int level)
        : TacticName(std::move(tacticName)), Level(level), Tactic(std::move(tactic)) {}

    /// The entry of one of the table's lists for this level: the last of a list that is too short, 0 of an empty one.
    float valueOf(const List<float>& perLevel) const;

    std::string TacticName;
    int Level = 1; // how many living heroes of the side carry it
    Ptr<BattleTactic> Tactic = make<BattleTactic>();
};

} // namespace tw
