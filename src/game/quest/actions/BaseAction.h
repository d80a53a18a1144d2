#pragma once

#include "base/Event.h"
#include "game/quest/actions/BaseActionData.h"

namespace tw {

class ILog;
class SceneObject;

/// One execution of one entry of a node's client list. A kind overrides `Execute`, calls the base first, and calls
/// `actionEnd` when it is done; it reports failures by a log line and ends all the same.
///
/// An auto-ending action is released at its end report. Any other lives on, and may report further ends, until the
/// runner shuts it down.
class BaseAction : public virtual Object {
public:
    static constexpr char LogTag[] = "Action";

    /// Only conditions end with a result.
    Event<const Ptr<BaseAction>&, std::optional<bool>> onActionEnd;
    Event<const std::string&> onSendStat;
    Event<const std::string&> onNodeComplete;

    explicit BaseAction(Ptr<ILog> log) : _log(std::move(log)) {}

    virtual void Execute(const Ptr<BaseActionData>& actionData);
    bool isActionAutoEnd() const { return !_actionData || _actionData->isActionAutoEnd(); }
    /// Releases the action, whose later end reports reach nobody.
    void hardShutdown();

protected:
    /// The data as the kind's own class, once the base's `Execute` has run.
    template <class Data>
    const Data& data() const {
        return *_actionData.as<Data>();
    }

    /// Records the data without the start log line, for a kind that may end before it starts.
    void keepData(const Ptr<BaseActionData>& actionData) { _actionData = actionData; }

    /// The name of the class, for the log.
    std::string SubTag() const;

    virtual void actionEnd(std::optional<bool> result = std::nullopt);
    /// Lets go of subscriptions and shown objects. It may come twice: at the end report, and with the node's end.
    virtual void shutdownActions(bool isHardShutdown);

    /// The object at a dotted path with wildcards. Without one it logs an error and ends the action.
    Ref<SceneObject> getTargetOrFinish(const std::string& targetPath);
    void sendStat(const std::string& actionId) { onSendStat(actionId); }
    void nodeComplete(const std::string& nodeName) { onNodeComplete(nodeName); }

    const Ptr<ILog> _log;

private:
    Ptr<BaseActionData> _actionData;
};

/// Tests one fact at once, and ends with the result. Its data derives from `BaseConditionData`.
class BaseCondition : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override;

protected:
    virtual bool holds() const = 0;
};

} // namespace tw
