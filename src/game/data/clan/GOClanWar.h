#pragma once

// A sea battle between two clans.

#include "base/Record.h"

namespace tw {

enum class ClanWarType { ship };
TW_ENUM(ClanWarType);

enum class ClanWarStatus { prepared, battle, finish };
TW_ENUM(ClanWarStatus);

enum class ClanWarBattleState { search, found, battle, prepared, end };
TW_ENUM(ClanWarBattleState);

enum class ClanWarSide { attackers, defenders };
TW_ENUM(ClanWarSide);

struct GOClanWarUser : Record {
    std::string rank;
    int on_battle = 0;
    std::string target = "0"; // a user id, "0" for none
    int is_attacker = 0;
    int battles = 0;
    int victory = 0;
    int live = 0; // lives left

    TW_RECORD(GOClanWarUser);
};

struct GOClanWarSide : Record {
    StringMap<Ptr<GOClanWarUser>> users;
    List<std::string> vector; // the user ids in the side's order

    TW_RECORD(GOClanWarSide);
};

struct GOClanWarResult : Record {
    std::string winner;
    int rating_steal = 0;
    int stash_steal = 0;

    TW_RECORD(GOClanWarResult);
};

struct GOClanWarData : Record {
    Ptr<GOClanWarSide> attackers;
    Ptr<GOClanWarSide> defenders;
    Ptr<GOClanWarResult> result; // once the war is over

    TW_RECORD(GOClanWarData);
};

struct GOClanWar : Record {
    std::string attacker; // a clan id
    std::string defender;
    ClanWarStatus status = ClanWarStatus::prepared;
    Ptr<GOClanWarData> data;
    std::string started_at;
    std::string ended_at;

    TW_RECORD(GOClanWar);
};

} // namespace tw
