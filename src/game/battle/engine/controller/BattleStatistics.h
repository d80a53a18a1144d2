#pragma once

#include "base/DateTime.h"
#include "game/data/heroes/BattleEnums.h"

#include <array>

namespace tw {

class IBattleModel;
struct BattleResult;
struct EventField;
struct GOPlayer;

/// What the player did in one battle, and the fields of the event that reports it.
struct BattleStatistics {
    std::optional<DateTime> startTime;
    /// By the hero's place in the team.
    std::array<int, 3> heroesAbilityCount{};
    /// The first counts the choices that ran out of time.
    std::array<int, 4> playerTacticsSelected{};
    StringMap<List<QTEResult>> qteComplete; // by gesture
    int qteSelectedShowed = 0;
    int qteSelectedDone = 0;
    bool isSurrender = false;
    double suspendTime = 0; // seconds
    int suspendCount = 0;

    /// Who fights whom.
    static List<EventField> describe(const std::string& battleId, const IBattleModel& model, const GOPlayer& player);
    /// How a decided battle went.
    List<EventField> outcome(const IBattleModel& model, const BattleResult& result, DateTime now) const;
};

} // namespace tw
