#pragma once

// The states that pace a shown battle. Each says which step to show, which cutscenes fit it and which state follows;
// they keep no data of their own.

#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

class IBattleController;
class IBattleModel;
class ILog;
struct SequenceQuery;

enum class BattleStateType { AlliesPresent, Dodge, Selector, Action, Neutral, End, EndLoop, PhaseEnd };

/// The gesture shown during a step is prepared by the controller (`offerGesture`): only the choice of a target is told
/// anything, the same list of enemies that this state shows, so the states have no gesture hook of their own.
class IBattleState : public virtual Object {
public:
    virtual Ptr<BattleStep> getNextStep() = 0;
    virtual SequenceQuery getSequenceQuery(const BattleStep& step) const = 0;
    /// May end the turn, so it is asked at most once for each step.
    virtual BattleStateType getNextState() = 0;
};

namespace BattleStateHelper {

Ptr<IBattleState> makeState(BattleStateType type, const Ptr<IBattleModel>& model,
                            const Ptr<IBattleController>& controller, const Ptr<ILog>& log);

/// The state for the turn to come: `End`, `Selector` or `Action`.
BattleStateType getBattleState(const IBattleModel& model);
/// Whether the player chooses the target of the turn to come.
bool isSelector(const IBattleModel& model);
/// The ids of the living enemies, in the order of their regular turns.
List<int> getEnemies(const IBattleModel& model);

} // namespace BattleStateHelper
} // namespace tw
