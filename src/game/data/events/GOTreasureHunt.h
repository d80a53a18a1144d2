#pragma once

// The treasure hunt event and the player's hunt in it.

#include "base/Record.h"

namespace tw {

struct GOMissionHero;
struct RecompenseHelper;

enum class GOTreasureHuntTypes { treasure_hunt, treasure_hunt_premium };
TW_ENUM(GOTreasureHuntTypes);

enum class THStatus { none, active, complete, sleep };
TW_ENUM(THStatus);

struct GOTreasureHuntEvent : Record {
    std::string ident;
    std::string status; // a THStatus name

    TW_RECORD(GOTreasureHuntEvent);
};

struct GOTreasureHuntActiveEventInfo : Record {
    GOTreasureHuntTypes type = GOTreasureHuntTypes::treasure_hunt;
    std::int64_t started_at = 0;
    std::int64_t expired_at = 0;
    int event_id = 0;

    std::int64_t duration() const { return expired_at - started_at; }

    TW_RECORD(GOTreasureHuntActiveEventInfo);
};

struct GOTreasureHuntLogItem : Record {
    std::string ident;
    std::string user_id;
    List<Ptr<GOMissionHero>> team;

    TW_RECORD(GOTreasureHuntLogItem);
};

struct GOTreasureHuntRewards : Record {
    std::string ident;
    Ptr<RecompenseHelper> rewards;

    TW_RECORD(GOTreasureHuntRewards);
};

struct GOTreasureHunt : Record {
    /// Absent before the server has offered anything, which is no hunt; empty when it offers no more events.
    std::optional<StringMap<int>> available;
    Ptr<GOTreasureHuntEvent> active;
    Ptr<GOTreasureHuntActiveEventInfo> event_active;
    /// Absent until the server has sent one; an empty log is still a log to show.
    std::optional<List<Ptr<GOTreasureHuntLogItem>>> log;
    Ptr<GOTreasureHuntRewards> rewards;

    TW_RECORD(GOTreasureHunt);
};

} // namespace tw
