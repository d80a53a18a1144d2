#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "game/data/heroes/BattleEnums.h"

#include <optional>

namespace tw {

struct BattleStep;
struct SequenceShot;

/// Where a step's cutscene goes after a shot, so that what is shown matches the outcome that the model computed.
namespace ShotBranches {

/// Lets the sequence controller draw the next shot by chance.
constexpr int ByChance = -1;

/// The socket that a shot of the turn leaves by: death after a killing blow, otherwise success or fail by the gesture.
/// Only a gesture's shot branches by the outcome; any other goes on by its success link.
int outcomeSocket(const BattleStep& turn, const SequenceShot* endedShot, std::optional<QTEResult> gesture);
/// The shot of those offered that the turn asks for, or `ByChance`.
int forcedShot(const BattleStep& turn, const List<Ptr<SequenceShot>>& shots);

} // namespace ShotBranches
} // namespace tw
