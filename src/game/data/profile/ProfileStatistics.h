/*
 * Holds a player's battle statistics as four independent trees: PvE, PvP, clan and defenders. In
 * each, the root leads to a pie, the pie to its parts, and a part to its info. The default
 * initialisers make these links along with their owner, so a fresh root can be walked to its
 * counts without null tests. The records only store: no method computes a share from the counts,
 * so whoever fills a tree sets both.
 */
#pragma once

// The charts of the profile window. Each part of a pie has its share in `value` and its counts in `info`; a new
// record holds the whole tree, with zeros.

#include "base/Record.h"
#include "game/data/profile/ProfileBase.h"

namespace tw {

// Enough for the list of pointers below; code that reads a hero's members needs the full
// definition.
struct GOMissionHero;

// Joins two separate measures: the pie of battle kinds and the progress by region. Nested types
// stand before the members that use them, since a member's type must already be declared.
struct ProfilePvE : Record {
    struct Encounters : Record {
        struct Info : Record {
            int main = 0;
            int extra = 0;
            int hard_mode = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(Encounters);
    };

    struct Special : Record {
        struct Info : Record {
            int weekly = 0;
            int treasure_hunt = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(Special);
    };

    struct Pie : Record {
        Ptr<Encounters> encounters = make<Encounters>();
        Ptr<Special> special = make<Special>();

        TW_RECORD(Pie);
    };

    // Regions are data here, not members as the parts of a pie are, so their number may vary
    // without a change of this type.
    struct MainProgress : Record {
        struct Region : Record {
            std::string id;
            float value = 0;

            TW_RECORD(Region);
        };

        float value = 0;
        // Empty in a new record. It is a list and not a map, so finding a region means comparing
        // each id.
        List<Ptr<Region>> regions;

        TW_RECORD(MainProgress);
    };

    Ptr<Pie> pie = make<Pie>();
    Ptr<MainProgress> main_progress = make<MainProgress>();

    TW_RECORD(ProfilePvE);
};

struct ProfilePvP : Record {
    // A slice of the chart. Inside ProfilePvP this name hides the PvPShip of the namespace, which
    // is an actual ship with an owner and a team.
    struct PvPShip : Record {
        // The tier is part of the member's name, so a further tier takes a new member here and a
        // new entry in TW_FIELDS.
        struct Info : Record {
            int pvp_ship_destroyed_tier_1 = 0;
            int pvp_ship_destroyed_tier_2 = 0;
            int pvp_ship_destroyed_tier_3 = 0;
            int pvp_ship_destroyed_tier_4 = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(PvPShip);
    };

    struct PvPBuilding : Record {
        struct Info : Record {
            int taken = 0;
            int claimed = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(PvPBuilding);
    };

    struct Tournament : Record {
        // One counter for each finishing place from 1 to 5, with the place in the name; a lower
        // place has no counter.
        struct Info : Record {
            int tour_finish_place_1 = 0;
            int tour_finish_place_2 = 0;
            int tour_finish_place_3 = 0;
            int tour_finish_place_4 = 0;
            int tour_finish_place_5 = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(Tournament);
    };

    struct ClanWars : Record {
        // Attacks and defends are counted apart, each with its own wins, so a win rate can be
        // taken for either side. A new record has zero battles, so test the divisor first.
        struct Info : Record {
            int clan_war_attacks = 0;
            int clan_war_attack_wins = 0;
            int clan_war_defends = 0;
            int clan_war_defend_wins = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(ClanWars);
    };

    struct Pie : Record {
        Ptr<PvPBuilding> pvp_building = make<PvPBuilding>();
        Ptr<Tournament> tour = make<Tournament>();
        Ptr<PvPShip> pvp_ship = make<PvPShip>();
        Ptr<ClanWars> clan_wars = make<ClanWars>();

        TW_RECORD(Pie);
    };

    // Totals shown beside the pie, not a part of it: there is no share here, and PvPBuilding holds
    // the counts for the chart.
    struct PvPBuildingValues : Record {
        int total_owned_time = 0;
        // Made with the record, so TotalValue must be fully defined here; a forward declaration
        // alone would not do.
        Ptr<TotalValue> holding = make<TotalValue>();

        TW_RECORD(PvPBuildingValues);
    };

    struct TournamentsValues : Record {
        int successful_attacks = 0;
        int successful_defends = 0;

        TW_RECORD(TournamentsValues);
    };

    // Mind the level when reading: pie->tour is a Tournament with places, while tour below is a
    // TournamentsValues with successes. The same holds for pvp_building.
    Ptr<Pie> pie = make<Pie>();
    Ptr<PvPBuildingValues> pvp_building = make<PvPBuildingValues>();
    Ptr<TournamentsValues> tour = make<TournamentsValues>();

    TW_RECORD(ProfilePvP);
};

struct ProfileClan : Record {
    struct EventData : Record {
        // The plain and the _current counter are stored independently; raising one does not raise
        // the other. BossInfo and WarInfo pair their counters in the same way.
        struct EventInfo : Record {
            int complete = 0;
            int complete_current = 0;

            TW_RECORD(EventInfo);
        };

        Ptr<EventInfo> info = make<EventInfo>();
        float value = 0;

        TW_RECORD(EventData);
    };

    struct BossData : Record {
        struct BossInfo : Record {
            int complete = 0;
            int complete_current = 0;
            int battle = 0;
            int battle_current = 0;

            TW_RECORD(BossInfo);
        };

        Ptr<BossInfo> info = make<BossInfo>();
        float value = 0;

        TW_RECORD(BossData);
    };

    struct WarData : Record {
        struct WarInfo : Record {
            int wins = 0;
            int wins_current = 0;
            int sinks = 0;
            int sinks_current = 0;

            TW_RECORD(WarInfo);
        };

        Ptr<WarInfo> info = make<WarInfo>();
        float value = 0;

        TW_RECORD(WarData);
    };

    struct Pie : Record {
        Ptr<EventData> event = make<EventData>();
        Ptr<BossData> boss = make<BossData>();
        Ptr<WarData> war = make<WarData>();

        TW_RECORD(Pie);
    };

    Ptr<Pie> pie = make<Pie>();

    TW_RECORD(ProfileClan);
};

// A new ProfileDetailed leaves its pointer to this record null, unlike those to the other three
// trees, so the zeros below can be read only once a record has been assigned.
struct ProfileDefenders : Record {
    struct PieItem : Record {
        struct Info : Record {
            int battles = 0;
            int victory = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(PieItem);
    };

    struct Pie : Record {
        Ptr<PieItem> tour = make<PieItem>();
        Ptr<PieItem> ship = make<PieItem>();
        Ptr<PieItem> clan_wars = make<PieItem>();

        TW_RECORD(Pie);
    };

    // Stored totals, not sums over the pie: a change to a part's battles or victory leaves these
    // as they were.
    struct Battles : Record {
        int all = 0;
        int victory = 0;

        TW_RECORD(Battles);
    };

    // Within ProfileDefenders this name hides the Defenders of the namespace, which has a message
    // and stats in place of the weight.
    struct Defenders : Record {
        float weight = 0;
        List<Ptr<GOMissionHero>> team;

        TW_RECORD(Defenders);
    };

    Ptr<Pie> pie = make<Pie>();
    Ptr<Battles> battles = make<Battles>();
    Ptr<Defenders> defenders = make<Defenders>();

    TW_RECORD(ProfileDefenders);
};

} // namespace tw
