#pragma once

#include "base/Record.h"

namespace tw {

class RecompenseHandle;
struct PlayerHero;
struct ProgressRelative;
struct RecompenseHelper;

enum class BattleType {
    All,
    Tutorial,
    MainEncounter,
    SideEncounter,
    HardModeEncounter,
    PvPShip,
    Tournament,
    PVPBuilding,
    Weekly,
    Boss,
    ClanWar,
    TreasureHunt
};
TW_ENUM(BattleType);

/// Why a battle ended: it was played out, or the player was away too long or too often.
enum class BattleReason { Finish, Suspend };
TW_ENUM(BattleReason);

struct TournamentResult : Record {
    int attackerPlaceBeforeBattle = 0;
    int attackerPlaceAfterBattle = 0;
    int defenderPlaceBeforeBattle = 0;
};

struct BuildingResult : Record {
    int buildingOverallTime = 0;
    int buildingTimeBeforeBattle = 0;
    int buildingTimeAfterBattle = 0;
};

/// The progress of the boss's stage, and its goal.
struct BossResult : Record {
    int initialValue = 0;
    int currentValue = 0;
    int maxValue = 0;
};

struct BattleResultExtendedParams {
    StringMap<int> counters; // for the battle pass and the faction event
};

/// The part of a battle's outcome that the calling mode and the end window see.
struct IBattleResult : Record {
    BattleType battleType = BattleType::All;
    List<Ptr<PlayerHero>> heroesBeforeBattle;
    List<Ptr<PlayerHero>> heroesAfterBattle;
    bool isWin = false;
    List<int> killedEnemies; // their positions among all the enemies
    Ptr<ProgressRelative> progress;
    Ptr<RecompenseHelper> rewards;
    Ptr<RecompenseHelper> rewardsAdditional;
    /// What a win that completed its encounter paid besides: held back like the battle's own reward until the end
    /// window has shown it. None when the battle completed nothing.
    Ptr<RecompenseHandle> completionChest;
    Ptr<TournamentResult> tournamentResult;
    Ptr<BuildingResult> buildingResult;
    Ptr<BossResult> bossResult;
    BattleResultExtendedParams extended_params;
};

/// The one record of a battle's outcome, which the mediator, the model and the controller fill together.
struct BattleResult : IBattleResult {
    StringMap<float> heroesStamina; // what the battle costs, by hero name
    Ptr<RecompenseHandle> resultRecompense;
    bool resultDataReceived = false;
    BattleReason reason = BattleReason::Finish;

    // The running totals, which the controller keeps up.
    int qteWinCount = 0;
    int qteFreeAttackCount = 0;
    int dmg = 0;
    int dmg_taken = 0;
    int heal = 0;
    List<int> enemy_killed; // 1 or 0 for each hero
    List<int> team_killed;
    int flawless_victory = 0;
    int enemySetKilled = 0;
    int turn_count = 0;
};

} // namespace tw
