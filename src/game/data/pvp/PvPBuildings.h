#pragma once

// The sites on the map that players take from each other.

#include "base/Json.h"
#include "base/Record.h"
#include "game/core/json/IUpdateTimeHolder.h"

namespace tw {

struct GOMissionHero;
struct ProfileBase;
struct ProfileId;

struct PvPBuildingBattle : Record {
    int probability_attack = 0;

    TW_RECORD(PvPBuildingBattle);
};

struct PvPBuildingStats : Record {
    List<Ptr<ProfileBase>> top;
    int attacks = 0;
    int captures = 0;

    TW_RECORD(PvPBuildingStats);
};

struct PvPBuildingData : Record, IUpdateTimeHolder {
    PvPBuildingData();

    Ptr<ProfileId> owner;
    Ptr<PvPBuildingStats> stats;
    List<Ptr<GOMissionHero>> troops;
    List<List<Json>> fortify_cost; // a reward list, see RecompenseParser
    int fortify_level = 0;
    bool fortify_available = false;
    int level = 0;
    bool locked = false;
    bool closed = false;
    int time_left_until_reward = 0; // seconds, counted from the last update
    std::string message;            // the owner's taunt

    std::optional<std::string> triggerFieldName() const override { return "time_left_until_reward"; }

    /// Seconds from now until the owner's next reward; negative once it is due.
    int timeTillRewardOwnerActual() const;

    TW_RECORD(PvPBuildingData);
};

struct PvPBuildingState : Record {
    List<List<Json>> pending_rewards; // a reward list, see RecompenseParser
    Ptr<PvPBuildingData> building_data;
    Ptr<PvPBuildingBattle> battle;

    TW_RECORD(PvPBuildingState);
};

struct PlayerPvPBuildings : Record {
    StringMap<Ptr<PvPBuildingState>> by_id;

    TW_RECORD(PlayerPvPBuildings);
};

} // namespace tw
