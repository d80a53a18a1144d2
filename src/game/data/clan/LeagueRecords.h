#pragma once

// Clan leagues: each season groups the clans of a league into divisions.

#include "base/Record.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOClanWar.h"

namespace tw {

/// Where a clan goes when the season ends.
enum class ClanLeagueState { promotion, stay, demotion };
TW_ENUM(ClanLeagueState);

enum class SeasonStatus { prepared, run, finished };
TW_ENUM(SeasonStatus);

struct Season : Record {
    int id = 0;
    std::string name;
    SeasonStatus status = SeasonStatus::prepared;
    std::int64_t started_at = 0;
    std::int64_t ended_at = 0;

    TW_RECORD(Season);
};

struct LeagueMeta : Record {
    std::string current_max_league;
    int current_max_league_count = 0;
    std::string division; // of the player's clan
    std::string league;
    Ptr<Season> season = make<Season>();
    StringMap<int> leagues;

    TW_RECORD(LeagueMeta);
};

struct WarData : Record {
    std::string target; // a clan id
    std::string targetName;
    std::int64_t ended_at = 0;
    ClanWarSide side = ClanWarSide::attackers;
    ClanWarBattleState status = ClanWarBattleState::search;

    TW_RECORD(WarData);
};

struct CooldownData : Record {
    std::int64_t expired_at = 0;

    TW_RECORD(CooldownData);
};

struct LeagueClan : GOInnerClanInfo {
    int id = 0;
    std::string server;
    int position = 0;
    int user_count = 0;
    StringMap<Ptr<CooldownData>> cooldowns;
    Ptr<WarData> war;
    int avg_power = 0;
    int avg_rating = 0;
    int sum_rating = 0;
    int sum_power = 0;

    TW_RECORD(LeagueClan, GOInnerClanInfo);
};

struct Division : Record {
    List<int> order; // clan ids, best first
    std::string league;
    StringMap<Ptr<LeagueClan>> clans;

    TW_RECORD(Division);
};

struct DivisionMessage : Record {
    Ptr<LeagueMeta> meta = make<LeagueMeta>();
    StringMap<Ptr<Division>> divisions;

    TW_RECORD(DivisionMessage);
};

/// One league on the league window's ribbon.
struct LeagueRibbonInfo : Record {
    std::string id;
    int ind = 0;
    std::string imgName;
    bool isActive = false;
    int divisionCount = 0;
    int clansInDivision = 0;
    int clansInMaxLeague = 0;
    std::string color;

    TW_RECORD(LeagueRibbonInfo);
};

} // namespace tw
