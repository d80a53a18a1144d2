#pragma once

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

/// One line of a tournament player's battle log.
struct TournamentBattleInfo : Record {
    enum class Type { attack, defend };

    std::string opponentId;
    Type type = Type::attack;
    bool result = false; // won

    TW_RECORD(TournamentBattleInfo);
};
TW_ENUM(TournamentBattleInfo::Type);

namespace TournamentBattleLogParser {

/// `[unused, opponent id, type, result]`; nothing for a shorter entry.
Ptr<TournamentBattleInfo> parse(const List<Json>& item);

/// One element for each entry, empty where the entry is too short.
List<Ptr<TournamentBattleInfo>> battle_log_parsed(const List<List<Json>>& battle_log);

} // namespace TournamentBattleLogParser

} // namespace tw
