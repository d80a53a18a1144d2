// The catalogue of clan bosses and quests: `ISimpleLibrary<ClanEventTemplate>`, by event ident.
#pragma once

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

struct GOMissionHero;

enum class ClanEventType { unknown, quest, boss };
TW_ENUM(ClanEventType);

using ClanEventHero = GOMissionHero;

/// One enemy set of a boss battle.
struct ClanEventTroop : Record {
    List<Ptr<ClanEventHero>> troops;
    int progress_points = 0; // for defeating it

    TW_RECORD(ClanEventTroop);
};

struct ClanEventTemplateClient : Record {
    std::string arena;
    std::string location; // the boss's region, without its "sc_"
    std::string title;    // text keys
    std::string description;
    std::string goal_title;

    TW_RECORD(ClanEventTemplateClient);
};

/// One row for each stage, by ascending goal: `[goal, unused, stage reward, overall reward]`.
using ClanEventRanges = List<List<Json>>;

struct LeagueClanEventTemplate : Record {
    ClanEventRanges ranges;

    TW_RECORD(LeagueClanEventTemplate);
};

struct ClanEventTemplate : Record {
    std::string ident;
    int duration = 0;   // seconds
    std::string region; // must be opened; empty for none
    ClanEventType type = ClanEventType::unknown;
    List<Ptr<ClanEventTroop>> stages;
    Ptr<ClanEventTemplateClient> client;
    StringMap<Ptr<LeagueClanEventTemplate>> league_tiers;
    ClanEventRanges ranges;

    /// The event's own table, or else that league's. Throws when it has neither.
    const ClanEventRanges& getCurrentRanges(const std::string& currentLeague) const;

    TW_RECORD(ClanEventTemplate);
};

} // namespace tw
