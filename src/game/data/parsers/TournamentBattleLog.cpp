/*
 * Reads battle log entries by position into records, one entry at a time or a whole log.
 */
#include "game/data/parsers/TournamentBattleLog.h"

#include "base/Fields.h"
#include "game/core/Utils.h"

namespace tw {

TW_ENUM_VALUES(TournamentBattleInfo::Type, attack, defend);
TW_FIELDS(TournamentBattleInfo, opponentId, type, result);

Ptr<TournamentBattleInfo> TournamentBattleLogParser::parse(const List<Json>& item) {
    if (item.count() < 4) {
        return nullptr;
    }
    const auto info = make<TournamentBattleInfo>();
    info->opponentId = item[1].toString();
    // A type text that matches neither name counts as an attack.
    info->type = Utils::tryParseEnum(item[2].toString(), TournamentBattleInfo::Type::attack);
    // Only 1 is a win; any other number, or a value that is no number, is a loss.
    info->result = item[3].intOr(0) == 1;
    return info;
}

List<Ptr<TournamentBattleInfo>> TournamentBattleLogParser::battle_log_parsed(const List<List<Json>>& battle_log) {
    return battle_log.map(&parse);
}

} // namespace tw
