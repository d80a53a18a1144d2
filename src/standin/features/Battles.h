#pragma once

#include "standin/rules/Call.h"

/// The life of a battle: preview, start, running totals, and finish or cancel. The fight itself is the client's.
/// A player has one battle at a time; a new preview replaces it.
namespace tw::standin {

class Rules;

/// What sets one "type" of battle apart. All three get the "params" of the preview.
struct BattleKind {
    /// Describes the battle for the client ("enemy", "battle_params"...), with its "price" if it has one. It runs
    /// again at the start, and refuses whenever the target cannot be attacked.
    Json (*describe)(Call& call, const Json& target);
    void (*finish)(Call& call, const Json& target, bool isWin);
    /// The flag that allows auto-battle.
    const char* autoBattleFlag;
    /// When set, an event of this name follows the start's answer as a push.
    const char* startedPush = nullptr;
};

/// Answers the battle commands for one type.
void addBattleKind(Rules& rules, const std::string& type, const BattleKind& kind);

/// A member of the target that is safe as one step of a path; refuses with "bad_argument_params".
std::string targetId(const Json& target, std::string_view key);

/// The player's team, as the troop that defends a site.
Json teamAsTroop(const Call& call);

} // namespace tw::standin
