#pragma once

#include "game/core/factory/BasicFactory.h"

namespace tw {

class Json;
class QuestActionsDataFactory;
struct Node;
struct NodeAction;
struct NodeSequenceModel;

/// Makes the node of a type name.
class NodeFactory final : public BasicFactory<Node> {
public:
    NodeFactory();
};

/// Reads a node document. An invalid one throws.
class NodeEditorModelFile {
public:
    static constexpr const char* FileExtension = ".sequence.json";

    /// Without the last factory, a document with an action node is invalid.
    NodeEditorModelFile(std::string name, Ptr<NodeFactory> nodeFactory, Ptr<QuestActionsDataFactory> actionsFactory);
    ~NodeEditorModelFile();

    static Ptr<NodeSequenceModel> createModel(std::string documentType);
    /// From the cache, or else from the disk; empty when there is no such file.
    Ptr<NodeSequenceModel> load() const;
    Ptr<NodeSequenceModel> loadFromString(std::string_view jsonString) const;

    std::string fileName;

private:
    Ptr<Node> readNode(const Json& nodeJson) const;
    void mergeQuestAction(NodeAction& node, const Json& nodeJson) const;

    Ptr<NodeFactory> _nodeFactory;
    Ptr<QuestActionsDataFactory> _actionsFactory;
};

} // namespace tw
