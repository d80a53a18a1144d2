#pragma once

#include "base/Event.h"

#include <string>

namespace tw {

class QuestActionsFactory;

/// Runs the client actions of the quest nodes that the server asks for, and reports each node when its list is done.
class IQuestController : public virtual Object {
public:
    static constexpr char InitPhaseState[] = "init";
    static constexpr char ExitPhaseState[] = "exit";

    /// (quest id, node id)
    Event<const std::string&, const std::string&> onNodeComplete;

    /// Starts listening to the game model.
    virtual void init(const Ptr<QuestActionsFactory>& actionsFactory) = 0;
    /// Stops every action, and stops listening.
    virtual void shutdown() = 0;

    virtual void executeNode(const std::string& questId, const std::string& nodeId, const std::string& phaseState) = 0;
    /// Stops the quest's actions, and tells the server nothing.
    virtual void completeAllQuestNodes(const std::string& questId) = 0;
    /// The quest runs no more actions for as long as the process lives.
    virtual void addQuestToIgnore(const std::string& questId) = 0;
};

} // namespace tw
