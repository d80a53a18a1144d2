/*
 * Runs the client entries of quest nodes one after another and reports each finished node to the
 * game model. A request enters at executeNode and becomes a Script; startEntry and continueAfter
 * then pass it back and forth, driven by the end event of each action, until completeNode closes
 * the node. The lists _actions and _nodes are shared by all scripts and may change during any call
 * into an action, so entries are taken out before they are shut down. init has to come first,
 * since it supplies the factory that startEntry uses.
 */
#include "game/quest/QuestController.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IGameModel.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/platform/stat/IStat.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/kinds/TalkAction.h"

namespace tw {
namespace {

// A phase state other than the two known ones gives an empty list, which executeNode treats as a
// node that is complete at once.
List<GOQuestActionData> clientActions(const GOQuestPhase& node, const std::string& phaseState) {
    const std::string client = enumName(QuestActionType::client);
    if (phaseState == IQuestController::InitPhaseState) {
        return node.init.get(client);
    }
    return phaseState == IQuestController::ExitPhaseState ? node.exit.get(client) : List<GOQuestActionData>();
}

} // namespace

QuestController::QuestController(Ptr<ILog> log, Ptr<IQuestLibrary> questLibrary, Ptr<IGameModel> gameModel,
                                 Ptr<IEventDispatcher> eventDispatcher, Ptr<IStat> stat)
    : _log(log), _questLibrary(questLibrary), _gameModel(gameModel), _eventDispatcher(eventDispatcher), _stat(stat) {}

// The predicate runs over the list twice, so it must give the same answer both times. Callers shut
// the actions down only after this returns: an action that calls back into the controller then no
// longer finds itself in _actions, and no loop walks a list that is changing.
template <class Predicate>
List<QuestController::QuestActionMeta> QuestController::takeActions(Predicate passes) {
    List<QuestActionMeta> taken = _actions.filter(passes);
    _actions.removeIf(passes);
    return taken;
}

// Actions started as A, B, C are shut down as C, B, A. The list is the caller's own copy, so
// callbacks cannot disturb the loop.
void QuestController::shutDownNewestFirst(List<QuestActionMeta> actions) {
    while (!actions.empty()) {
        actions.takeLast().action->hardShutdown();
    }
}

void QuestController::init(const Ptr<QuestActionsFactory>& actionsFactory) {
    // A repeated init would otherwise subscribe a second time, and one request would reach
    // executeNode twice.
    stopListening();
    _actionsFactory = actionsFactory;
    _gameModel->onExecuteQuest += bindWeak(this, &QuestController::executeNode);
    _eventDispatcher->addEventListener(GlobalEventsName::QuestComplete,
                                       bindWeak(this, &QuestController::onQuestComplete));
}

void QuestController::stopListening() {
    _gameModel->onExecuteQuest -= bindWeak(this, &QuestController::executeNode);
    _eventDispatcher->removeEventListener(GlobalEventsName::QuestComplete,
                                          bindWeak(this, &QuestController::onQuestComplete));
}

void QuestController::shutdown() {
    stopListening();
    // The exchange leaves _actions empty before the first hardShutdown runs. The ignored ids are
    // not cleared here, so they outlast a shutdown and a new init.
    shutDownNewestFirst(std::exchange(_actions, {}));
    TalkAction::staticReset();
    _nodes.clear();
}

// Null means that the request is dropped without a word to the game model, unlike an empty action
// list, which completes the node. Ignored and skipped quests are ordinary log lines; an unknown
// quest or node is an error.
Ptr<GOQuestPhase> QuestController::nodeToRun(const std::string& questId, const std::string& nodeId) const {
    if (_ignoreIDs.contains(questId)) {
        _log->LogFormat(LogTag, "Quest {0} was ignored", questId);
        return nullptr;
    }
    // The name may stand anywhere in the id, so with the flag set "quest_tutorial_2" is skipped as
    // well as "quest_tutorial".
    if (_gameModel->getGlobalFlag(GlobalFlags::skip_tutor) && text::contains(questId, TutorialQuestName)) {
        _log->LogFormat(LogTag, "Tutorial quest {0} skipped!", questId);
        return nullptr;
    }
    if (!_questLibrary->containQuest(questId)) {
        _log->LogErrorFormat(LogTag, "Quest {0} not found!", questId);
        return nullptr;
    }
    const Ptr<GOQuestPhase> node = _questLibrary->getQuest(questId)->nodes.get(nodeId);
    if (!node) {
        _log->LogErrorFormat(LogTag, "Phase {0} not found!", nodeId);
    }
    return node;
}

void QuestController::executeNode(const std::string& questId, const std::string& nodeId,
                                  const std::string& phaseState) {
    const Ptr<GOQuestPhase> node = nodeToRun(questId, nodeId);
    if (!node) {
        return;
    }
    const QuestNodeMeta phase{questId, nodeId, phaseState};
    // The phase state is part of the comparison: a recorded "init" does not keep the "exit" of the
    // same node from starting.
    if (_nodes.contains(phase)) {
        _log->LogFormat(LogTag, "Quest {0}, phase {1}, state {2} already executed!", questId, nodeId, phaseState);
        return;
    }
    _log->LogFormat(LogTag, "Start quest {0}, phase {1}, state {2}", questId, nodeId, phaseState);
    const auto script = make<Script>();
    script->questId = questId;
    script->nodeId = nodeId;
    script->entries = clientActions(*node, phaseState);
    if (script->entries.empty()) {
        _log->LogFormat(LogTag, "Actions list is empty. Quest {0} node {1} complete.", questId, nodeId);
        completeNode(questId, nodeId);
        return;
    }
    startEntry(script, 0, std::nullopt);
    // Recorded afterwards, so that a list which has already run to its end is not run again by a repeated request.
    _nodes.push_back(phase);
}

// Runs the entry at position, where stopAt is the first position that must not run; without it the
// script goes on to the end of the list. Reaching either end completes the node, and so does a
// quest that has been put on the ignore list in the meantime.
void QuestController::startEntry(const Ptr<Script>& script, int position, std::optional<int> stopAt) {
    const bool isIgnored = _ignoreIDs.contains(script->questId);
    if (isIgnored) {
        _log->LogFormat(LogTag, "Action from quest {0} was ignored", script->questId);
    }
    if (isIgnored || position >= script->entries.count() || stopAt == position) {
        completeNode(script->questId, script->nodeId);
        return;
    }
    const GOQuestActionData entry = script->entries[position];
    const Ptr<BaseAction> action = _actionsFactory->create(entry.actionDataName);
    // An entry that the factory cannot build is passed over, so it does not hold up the rest of
    // the node.
    if (!action) {
        _log->LogErrorFormat(LogTag, "The client cannot run '{0}' in {1}", entry.actionDataName, entry.actionId);
        startEntry(script, position + 1, stopAt);
        return;
    }
    // The handlers are attached before Execute because the action may end inside it; attached
    // later, they would miss that end and the script would stop here. They hold the script, which
    // keeps it alive between entries.
    action->onActionEnd +=
        bindWeak(this, [this, script, position, stopAt](const Ptr<BaseAction>&, std::optional<bool> result) {
            continueAfter(script, position, stopAt, result);
        });
    action->onSendStat += bindWeak(this, [this, script](const std::string& id) { sendQuestAction(*script, id); });
    action->onNodeComplete +=
        bindWeak(this, [this, script](const std::string& id) { completeNode(script->questId, id); });

    // One action runs per action id. When a condition jumps back to an earlier entry, the previous
    // run of that entry is shut down before the new one is recorded.
    shutDownNewestFirst(
        takeActions([&](const QuestActionMeta& running) { return running.actionId == entry.actionId; }));
    // Recorded before Execute, so that an action which completes its own node from inside it is
    // found by completeNode and shut down too.
    _actions.push_back({entry.actionId, script->questId, script->nodeId, action});
    action->Execute(entry.actionData);
}

// Picks the next entry. With trueCondition 2 and falseCondition 5, a true result runs entries 2 to
// 4 and stops before 5, while a false one starts at 5 and keeps the stop it inherited. An action
// that ends without a result counts as false; an entry that is no condition just leads to the next
// position.
void QuestController::continueAfter(const Ptr<Script>& script, int position, std::optional<int> stopAt,
                                    std::optional<bool> result) {
    const auto condition = script->entries[position].actionData.as<BaseConditionData>();
    if (!condition) {
        startEntry(script, position + 1, stopAt);
    } else if (result.value_or(false)) {
        startEntry(script, condition->trueCondition, condition->falseCondition);
    } else {
        startEntry(script, condition->falseCondition, stopAt);
    }
}

void QuestController::completeNode(const std::string& questId, const std::string& nodeId) {
    const Ptr<QuestTemplate> quest = _questLibrary->getQuest(questId);
    const Ptr<GOQuestPhase> node = quest ? quest->nodes.get(nodeId) : nullptr;
    if (!node) {
        _log->LogErrorFormat(LogTag, "Phase {0} not found!", nodeId);
        return;
    }
    _log->LogFormat(LogTag, "Quest node complete. (Quest: {0}, node: {1})", questId, nodeId);
    _gameModel->questNodeComplete(questId, nodeId, node->blockInput);

    const auto isOfThisNode = [&](const auto& meta) { return meta.questId == questId && meta.nodeId == nodeId; };
    // A list that ran to its end inside startEntry has no record yet; executeNode adds it after
    // this call.
    if (const int recorded = _nodes.findIndex(isOfThisNode); recorded >= 0) {
        _nodes.removeAt(recorded);
    }
    // Actions that have already ended are still among these, so hardShutdown must bear being
    // called on an ended action. Here they go in the order of their start, not newest first.
    const List<QuestActionMeta> running = takeActions(isOfThisNode);
    if (!running.empty()) {
        _log->LogFormat(LogTag, "shutting down '{0}' actions due to parent node completion", running.count());
    }
    for (const QuestActionMeta& meta : running) {
        meta.action->hardShutdown();
    }
    // Raised last, when the node's actions are gone from the list, so a listener may request
    // further nodes from here.
    onNodeComplete(questId, nodeId);
}

// Dropping the records as well allows the quest's phases to run again on a later request.
void QuestController::completeAllQuestNodes(const std::string& questId) {
    const auto isOfThisQuest = [&](const auto& meta) { return meta.questId == questId; };
    shutDownNewestFirst(takeActions(isOfThisQuest));
    _nodes.removeIf(isOfThisQuest);
}

void QuestController::onQuestComplete(const Payload& questId) {
    // A payload that holds no string is ignored.
    if (const std::string* id = questId.find<std::string>()) {
        completeAllQuestNodes(*id);
    }
}

void QuestController::sendQuestAction(const Script& script, const std::string& actionId) const {
    const List<EventField> fields = {
        {"quest_type", EventFieldType::td16, _questLibrary->getQuest(script.questId)->getQuestType()},
        {"quest_status", EventFieldType::td16, "action_event"},
        {"quest_id", EventFieldType::pd32, script.questId},
        {"node_id", EventFieldType::td32, script.nodeId},
        {"quest_action_id", EventFieldType::td32, actionId}};
    _stat->sendEvent({StatEventType::global_quest_changes, fields}, {FieldGroups::Global});
}

} // namespace tw
