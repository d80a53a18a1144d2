#include "game/quest/actions/BaseAction.h"

#include "game/core/json/JsonMapper.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {

std::string BaseAction::SubTag() const {
    const std::string name = typeName(typeid(*this));
    return name.substr(name.find_last_of(':') + 1);
}

// The start of an action is its start log line, so it is no operation of its own: each kind's `Execute` calls this
// first.
void BaseAction::Execute(const Ptr<BaseActionData>& actionData) {
    _actionData = actionData;
    std::string fields;
    for (const auto& [name, value] : toJson(actionData).members()) {
        fields += format("{0}:{1} ", name, value);
    }
    _log->LogFormat(LogTag, "Action '{0}' with '{1}' start", SubTag(), fields);
}

void BaseAction::actionEnd(std::optional<bool> result) {
    // The report may complete the node, which drops the runner's hold on this action.
    const Ptr<BaseAction> self = this;
    _log->LogFormat(LogTag, "Action '{0}' end", SubTag());
    // Dropping the listeners before the shut-down and the report, from a snapshot, is the same as after: a listener
    // that subscribes again while it hears the end of an action that ends once would never be called.
    const auto listeners = onActionEnd;
    if (isActionAutoEnd()) {
        onActionEnd.clear();
        shutdownActions(false);
    }
    listeners(self, result);
}

void BaseAction::hardShutdown() {
    onActionEnd.clear();
    shutdownActions(true);
}

void BaseAction::shutdownActions(bool) {
    _log->LogFormat(LogTag, "Action '{0}' shutdown", SubTag());
}

Ref<SceneObject> BaseAction::getTargetOrFinish(const std::string& targetPath) {
    const Ref<SceneObject> target = SceneUtils::objectByFuzzyPath(targetPath);
    if (!target) {
        _log->LogErrorFormat(LogTag, "[{0}] element with path '{1}' not found", SubTag(), targetPath);
        actionEnd();
    }
    return target;
}

void BaseCondition::Execute(const Ptr<BaseActionData>& actionData) {
    BaseAction::Execute(actionData);
    actionEnd(holds());
}

} // namespace tw
