#pragma once

// The tournaments that the player may enter, is in or has rewards from.

#include "base/Json.h"
#include "base/Record.h"

#include <optional>

namespace tw {

struct RecompenseHelper;
struct TournamentDataRewardsHelper;

enum class TournamentStatus { Disabled, Available, Active, Finished, PreliminaryEnd = 100 };
TW_ENUM(TournamentStatus);

struct GOTournamentAvalible : Record {
    std::int64_t start = 0;
    Ptr<TournamentDataRewardsHelper> rewards;

    TW_RECORD(GOTournamentAvalible);
};

struct GOTournamentUser : Record {
    int score = 0;
    int count = 0; // battles fought
    int place = 0;
    int on_battle = 0;
    std::string message;         // the taunt
    List<List<Json>> battle_log; // see TournamentBattleLogParser

    // Only a 1 is a battle under way; other values the server sends (2 among them) are not. Kept on the record
    // rather than among the free helpers because nothing but a tournament user has the field.
    bool inBattle() const { return on_battle == 1; }

    TW_RECORD(GOTournamentUser);
};

struct GOTournamentActive : Record {
    std::string instance_id;
    std::int64_t start = 0;
    StringMap<Ptr<GOTournamentUser>> users;
    float score = 0;
    Ptr<TournamentDataRewardsHelper> rewards;

    TW_RECORD(GOTournamentActive);
};

struct GOTournamentReward : Record {
    std::string instance_id;
    int place = 0;
    int rating = 0;
    Ptr<RecompenseHelper> rewards;

    TW_RECORD(GOTournamentReward);
};

/// One tournament's entries in the three tables.
struct GOTournamentAllData : Record {
    Ptr<GOTournamentAvalible> available;
    Ptr<GOTournamentActive> active;
    Ptr<GOTournamentReward> rewards;

    TW_RECORD(GOTournamentAllData);
};

struct GOTournaments : Record {
    /// Absent until the server has sent the table: an empty one tells that nothing is on offer now.
    std::optional<StringMap<Ptr<GOTournamentAvalible>>> available;
    StringMap<Ptr<GOTournamentActive>> active;
    StringMap<Ptr<GOTournamentReward>> rewards;

    List<std::string> getAllTournamentIDs() const;

    /// Nothing when no table holds the id.
    Ptr<GOTournamentAllData> getAllData(const std::string& id) const;

    TW_RECORD(GOTournaments);
};

} // namespace tw
