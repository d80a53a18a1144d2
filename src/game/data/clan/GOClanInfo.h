#pragma once

// What anybody may know of a clan.

#include "base/Record.h"
#include "game/data/clan/ClanEnums.h"

namespace tw {

struct GOLadder;

struct GOInnerClanInfo : Record {
    std::string created_at;
    std::string region;
    std::string name;
    ClanType type = ClanType::tpublic;
    int min_rating = 0;
    std::optional<int> min_power;
    std::string avatar; // the flag
    int score = 0;
    int size = 0;
    int stash = 0;
    std::string league;
    std::int64_t power = 0;

    TW_RECORD(GOInnerClanInfo);
};

struct GOClanMemberInfo : Record {
    ClanMemberRank rank = ClanMemberRank::clan_member;

    TW_RECORD(GOClanMemberInfo);
};

/// The chart of what a clan spends its time on. Each `value` is a share of the whole.
struct ClanActivities : Record {
    struct Quest : Record {
        struct Info : Record {
            int complete = 0;
            int failed = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(Quest);
    };

    struct Boss : Record {
        struct Info : Record {
            int started = 0;
            int complete = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(Boss);
    };

    struct War : Record {
        struct Info : Record {
            int attacks = 0;
            int attacks_win = 0;
            int defends = 0;
            int defends_win = 0;

            TW_RECORD(Info);
        };

        float value = 0;
        Ptr<Info> info = make<Info>();

        TW_RECORD(War);
    };

    struct Pie : Record {
        Ptr<Quest> quest = make<Quest>();
        Ptr<Boss> boss = make<Boss>();
        Ptr<War> war = make<War>();

        TW_RECORD(Pie);
    };

    Ptr<Pie> pie = make<Pie>();

    TW_RECORD(ClanActivities);
};

struct GOClanInfo : GOInnerClanInfo {
    std::string id;
    bool on_war = false;
    StringMap<Ptr<GOClanMemberInfo>> members; // by user id
    Ptr<ClanActivities> activities;

    TW_RECORD(GOClanInfo, GOInnerClanInfo);
};

/// The content of the clans cache.
struct GOClans : Record {
    StringMap<Ptr<GOClanInfo>> clan_users_info; // by clan id
    Ptr<GOLadder> ladders;

    TW_RECORD(GOClans);
};

} // namespace tw
