#include "game/data/model/GameModel.h"

// Quests run on the server. The game model finds in each diff what the client must do about them.

#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/model/GameStatistics.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/models/RMPath.h"
#include "game/server/requests/GameRequests.h"
#include "game/server/requests/QuestRequests.h"

namespace tw {
namespace {

Json valueAt(const Json& message, std::string_view path, bool ignoreMergeCommand) {
    return ObjectUtils::firstByPath(ServerMessageUtility::getUserFromEvent(message), path, ignoreMergeCommand);
}

/// Records of only what the event says about each quest, so that an unchanged node is not run again.
StringMap<Ptr<GOPlayerQuest>> questsIn(const Json& message) {
    StringMap<Ptr<GOPlayerQuest>> quests;
    for (const auto& [key, quest] : valueAt(message, RMPath::QuestCurrent, true).members()) {
        if (quest.isObject()) {
            quests.set(MergeObject::getFieldName(key), MergeObjectUtility::asObject<GOPlayerQuest>(quest));
        }
    }
    return quests;
}

bool needsClient(const Ptr<GOPlayerQuestNode>& node) {
    return node && (node->status == QuestNodeStatus::active || node->status == QuestNodeStatus::finished) &&
           !node->needs_client_actions.empty();
}

} // namespace

void GameModel::executeAllQuests() {
    _eventDispatcher->removeEventListener(GlobalEventsName::ExecuteAllQuests,
                                          bindWeak(this, &GameModel::executeAllQuests));
    if (const Ptr<GOPlayerQuests> quests = _player->quests) {
        checkExecuteQuests(quests->current, false);
    }
}

// The check runs once more after this event, as it does after every other.
void GameModel::questActivate(const Json& message) {
    updateUsers(message);
    checkExecuteQuests(questsIn(message), true);
}

void GameModel::syncQuests(const Json& message) {
    if (ServerMessageUtility::getCommandFromEvent(message) != SMGameStart::CommandName) {
        checkExecuteQuests(questsIn(message), true);
    }
}

void GameModel::checkExecuteQuests(const StringMap<Ptr<GOPlayerQuest>>& quests, bool sendStat) {
    for (const auto& [questId, quest] : quests) {
        if (!quest) {
            continue;
        }
        for (const auto& [nodeId, node] : quest->nodes) {
            if (onExecuteQuest && needsClient(node)) {
                onExecuteQuest(questId, nodeId, node->needs_client_actions);
            }
        }
        if (quest->status == QuestStatus::active) {
            _eventDispatcher->executeEventImmediately(GlobalEventsName::QuestActive, questId);
            if (sendStat) {
                _statistics->sendQuestChanges(questId, "started");
            }
        } else if (quest->status == QuestStatus::finished) {
            _eventDispatcher->executeEventImmediately(GlobalEventsName::QuestFinished, questId);
        }
    }
}

void GameModel::questComplete(const Json& message) {
    updateUsers(message);
    completeQuests(valueAt(message, RMPath::QuestCompleted, true));
}

void GameModel::questCancel(const Json& message) {
    updateUsers(message);
    completeQuests(valueAt(message, RMPath::QuestRemovedFromCurrent, false));
    // A cancel may also come as the removal of single quests from the current ones ("current": {"-q1": ...}). That
    // is the same removal as "-current" under a message that names it a cancel; heard in one form only, the other
    // would leave the quest's nodes running.
    const Json current = valueAt(message, RMPath::QuestCurrent, false);
    if (!current.isObject()) {
        return;
    }
    for (const std::string& key : current.keys()) {
        if (key.starts_with('-')) {
            completeQuests(Json(key));
        }
    }
}

void GameModel::completeQuests(const Json& questIds) {
    for (const std::string& key : questIds.isString() ? std::vector{questIds.text()} : questIds.keys()) {
        const std::string questId(MergeObject::getFieldName(key));
        _eventDispatcher->executeEventImmediately(GlobalEventsName::QuestComplete, questId);
        _statistics->sendQuestChanges(questId, "completed");
    }
}

void GameModel::questNodeComplete(const std::string& questId, const std::string& nodeId, bool blockInput) {
    const SMQuestNodeComplete message(questId, nodeId);
    if (!blockInput) {
        _server->sendMessage(message);
        return;
    }
    const UserDiffReceiver ignore = [](const std::string&, const Json&) {};
    _clientWithUI->sendWithUIBlock(message, ignore,
                                   bindWeak(this, [this](const std::string& error) { _log->LogError(LogTag, error); }));
}

} // namespace tw
