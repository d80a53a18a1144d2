/*
 * Carries the waits of quest actions: a handler is attached when the action runs or a window is
 * added, the awaited report leads to the end of the action, and shutdown detaches whatever is
 * still attached. Handlers are bound weakly, so a pending event does not keep an action alive.
 */
#include "game/quest/actions/WaitingActions.h"

#include "game/battle/engine/controller/BattleController.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/gui/core/IGUIView.h"

namespace tw {

void BaseTrigger::Execute(const Ptr<BaseActionData>& actionData) {
    BaseAction::Execute(actionData);
    listen();
}

void BaseTrigger::listen() {
    List<std::string> names = triggersName();
    if (!triggerName().empty()) {
        names.push_back(triggerName());
    }
    for (const std::string& name : names) {
        _subscriptions.push_back(_eventDispatcher->addEventListener(name, bindWeak(this, &BaseTrigger::eventExecuted)));
    }
}

void BaseTrigger::eventExecuted(const Payload&) {
    actionEnd();
}

void BaseTrigger::shutdownActions(bool isHardShutdown) {
    BaseAction::shutdownActions(isHardShutdown);
    stopListening();
}

void BaseTrigger::stopListening() {
    // The list is emptied before the first Dispose, so a second call finds nothing to dispose of
    // twice.
    for (const Ptr<IDisposable>& subscription : std::exchange(_subscriptions, {})) {
        subscription->Dispose();
    }
}

void BattleAction::Execute(const Ptr<BaseActionData>& actionData) {
    BaseAction::Execute(actionData);
    // Set before battleReady, which may end the action within this call; set later, the flag would
    // stay true after the end.
    _isExecuted = true;
    if (BattleController::instance() && BattleController::instance()->isBattleReady()) {
        battleReady();
    } else {
        BattleController::onBattleReady += bindWeak(this, &BattleAction::battleReady);
    }
}

void BattleAction::actionEnd(std::optional<bool> result) {
    // The end report may drop the last reference to this action; this one keeps it alive for the
    // write below.
    const Ptr<BattleAction> keptToTheEnd = this;
    BaseAction::actionEnd(result);
    _isExecuted = false;
}

void BattleAction::shutdownActions(bool isHardShutdown) {
    BaseAction::shutdownActions(isHardShutdown);
    BattleController::onBattleReady -= bindWeak(this, &BattleAction::battleReady);
}

void BaseActionWaitable::addToWait(const Ref<IGUIView>& view) {
    if (view) {
        _waitForList.push_back(view);
        view->onReady += bindWeak(this, &BaseActionWaitable::removeWaiting);
    }
}

void BaseActionWaitable::removeWaiting(Ref<IGUIView> view) {
    if (_waitForList.remove(view)) {
        view->onReady -= bindWeak(this, &BaseActionWaitable::removeWaiting);
    }
    // With two windows, the first to get ready leaves one on the list and nothing ends; the second
    // ends the action.
    checkEnd();
}

void BaseActionWaitable::checkEnd() {
    if (_waitForList.empty()) {
        actionEnd();
    }
}

void BaseActionWaitable::shutdownActions(bool isHardShutdown) {
    BaseAction::shutdownActions(isHardShutdown);
    for (const Ref<IGUIView>& view : std::exchange(_waitForList, {})) {
        if (view) {
            view->onReady -= bindWeak(this, &BaseActionWaitable::removeWaiting);
        }
    }
}

} // namespace tw
