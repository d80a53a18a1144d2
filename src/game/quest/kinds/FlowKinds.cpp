// The kinds that steer the flow of a list rather than the game.

#include "base/Fields.h"
#include "base/Numbers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IPlayerState.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/actions/WaitingActions.h"

namespace tw {
namespace {

struct DelayActionData : BaseActionData {
    float delayTime = 0; // seconds

    TW_RECORD(DelayActionData, BaseActionData);
};
TW_FIELDS(DelayActionData, delayTime);

class DelayAction final : public BaseAction {
public:
    DelayAction(Ptr<ILog> log, Ptr<IScheduler> scheduler) : BaseAction(log), _scheduler(scheduler) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        const std::int64_t milliseconds = truncateToLong(data<DelayActionData>().delayTime * 1000);
        _scheduler->schedule(milliseconds, bindWeak(this, [this] { actionEnd(); }));
    }

private:
    Ptr<IScheduler> _scheduler;
};

struct NeverendActionData : BaseActionData {
    TW_RECORD(NeverendActionData, BaseActionData);
};
TW_FIELDS(NeverendActionData);

/// Parks the list until something else completes its node.
class NeverendAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>&) override {}
};

struct NodeEndActionData : BaseActionData {
    std::string nodeName;

    TW_RECORD(NodeEndActionData, BaseActionData);
};
TW_FIELDS(NodeEndActionData, nodeName);

/// Completes a node of the same quest. When that is its own, the end report no longer reaches the runner.
class NodeEndAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        nodeComplete(data<NodeEndActionData>().nodeName);
        actionEnd();
    }
};

struct CounterTriggerData : BaseActionData {
    std::string counterName;
    int counterValue = 0;

    TW_RECORD(CounterTriggerData, BaseActionData);
};
TW_FIELDS(CounterTriggerData, counterName, counterValue);

/// Waits until the whole part of a counter equals the value; passing it does not count.
class CounterTrigger final : public BaseTrigger {
public:
    CounterTrigger(Ptr<ILog> log, Ptr<IEventDispatcher> eventDispatcher, Ptr<IPlayerState> playerState)
        : BaseTrigger(log, eventDispatcher), _playerState(playerState) {}

    void Execute(const Ptr<BaseActionData>& actionData) override {
        if (checkCounter(*actionData.as<CounterTriggerData>())) {
            actionEnd();
        } else {
            BaseTrigger::Execute(actionData);
        }
    }

private:
    std::string triggerName() const override { return GlobalEventsName::CounterChanged; }

    void eventExecuted(const Payload&) override {
        if (checkCounter(data<CounterTriggerData>())) {
            actionEnd();
        }
    }

    bool checkCounter(const CounterTriggerData& wanted) const {
        const float* counter = _playerState->state()->counters.find(wanted.counterName);
        return counter && saturateToInt(*counter) == wanted.counterValue;
    }

    Ptr<IPlayerState> _playerState;
};

} // namespace

// The server's own markers for cancelling, failing and leaving a quest have no key, so no quest file can name them, and
// the client has no record of them.
void addFlowKinds(QuestKinds& kinds) {
    kinds.client<DelayActionData, DelayAction>("delay");
    kinds.client<NeverendActionData, NeverendAction>("neverend");
    kinds.client<NodeEndActionData, NodeEndAction>("node_end");
    kinds.client<CounterTriggerData, CounterTrigger>("counter_trigger");
}

} // namespace tw
