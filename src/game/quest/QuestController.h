#pragma once

#include "game/core/Payload.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/quest/IQuestController.h"

namespace tw {

class BaseAction;
class IEventDispatcher;
class IGameModel;
class ILog;
class IQuestLibrary;
class IStat;

/// An action may end, or complete its own node, before its `Execute` returns. So every step here must expect the lists
/// to have changed after any call into an action.
class QuestController final : public IQuestController {
public:
    static constexpr char LogTag[] = "QuestController";
    static constexpr char TutorialQuestName[] = "quest_tutorial";

    QuestController(Ptr<ILog> log, Ptr<IQuestLibrary> questLibrary, Ptr<IGameModel> gameModel,
                    Ptr<IEventDispatcher> eventDispatcher, Ptr<IStat> stat);

    void init(const Ptr<QuestActionsFactory>& actionsFactory) override;
    void shutdown() override;
    void executeNode(const std::string& questId, const std::string& nodeId, const std::string& phaseState) override;
    void completeAllQuestNodes(const std::string& questId) override;
    void addQuestToIgnore(const std::string& questId) override { _ignoreIDs.push_back(questId); }

private:
    struct QuestActionMeta {
        std::string actionId;
        std::string questId;
        std::string nodeId;
        Ptr<BaseAction> action;
    };

    struct QuestNodeMeta {
        std::string questId;
        std::string nodeId;
        std::string stateId;

        bool operator==(const QuestNodeMeta&) const = default;
    };

    /// The client list of one phase of a node.
    struct Script : Record {
        std::string questId;
        std::string nodeId;
        List<GOQuestActionData> entries;
    };

    Ptr<GOQuestPhase> nodeToRun(const std::string& questId, const std::string& nodeId) const;
    void startEntry(const Ptr<Script>& script, int position, std::optional<int> stopAt);
    void continueAfter(const Ptr<Script>& script, int position, std::optional<int> stopAt, std::optional<bool> result);
    void completeNode(const std::string& questId, const std::string& nodeId);
    void sendQuestAction(const Script& script, const std::string& actionId) const;
    void onQuestComplete(const Payload& questId);
    void stopListening();

    /// Removes the running actions that pass, and hands them over in the order of their start.
    template <class Predicate>
    List<QuestActionMeta> takeActions(Predicate passes);
    static void shutDownNewestFirst(List<QuestActionMeta> actions);

    Ptr<ILog> _log;
    Ptr<IQuestLibrary> _questLibrary;
    Ptr<IGameModel> _gameModel;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IStat> _stat;
    Ptr<QuestActionsFactory> _actionsFactory;

    List<QuestActionMeta> _actions; // ended ones too, until their node completes
    List<QuestNodeMeta> _nodes;     // the phases that must not start again
    List<std::string> _ignoreIDs;
};

} // namespace tw
