/*
 * Turns the JSON of a node document into a NodeSequenceModel. load opens the file and goes through
 * the shared cache, and on a miss hands the text to loadFromString, which reads the links, then
 * the nodes, then the heading. Each node is created by its type name, filled from its JSON and, if
 * it is an action node, given an action from a second factory. Errors are thrown, so a caller gets
 * no half-read model.
 */
#include "game/sequences/documents/NodeEditorModelFile.h"

#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/sequences/INodeModelsCacheManager.h"
#include "game/sequences/documents/NodeKinds.h"

#include <fstream>
#include <sstream>

namespace tw {
namespace {

/// Null when the key is absent; throws when its value is of another kind.
Json checked(const Json& document, const char* key, bool (Json::*isOfKind)() const) {
    const Json value = document[key];
    // An explicit null counts as absent, so only a value that is present and of another kind
    // throws: a "version" of "3" in quotes throws, while a null one reads as 0.
    if (!value.isNull() && !(value.*isOfKind)()) {
        throw Error(format("\"{0}\" is of the wrong type", key));
    }
    return value;
}

std::optional<std::string> textOf(const Json& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

template <class T>
List<Ptr<T>> recordsAt(const Json& document, const char* key) {
    return MergeObjectUtility::asList<T>(checked(document, key, &Json::isArray)).value_or(List<Ptr<T>>());
}

void readHeading(const Json& document, NodeSequenceModel& model) {
    const auto text = [&](const char* key) { return textOf(checked(document, key, &Json::isString)); };
    const auto flag = [&](const char* key, bool usual) { return checked(document, key, &Json::isBool).boolOr(usual); };
    const auto number = [&](const char* key) { return checked(document, key, &Json::isInteger).intOr(0); };

    model.documentName = text("documentName").value_or("");
    // Replaces the blank type that loadFromString starts with; a document that names none is taken
    // for a mission.
    model.documentType = text("documentType").value_or(NodeSequenceModel::DocumentMission);
    model.initial_quest = text("initial_quest");
    model.isEncounter = flag("isEncounter", false);
    model.isAutoStart = flag("isAutoStart", true);
    model.isAutoComplete = flag("isAutoComplete", true);
    model.version = number("version");
    model.start_duration = number("start_duration");
    model.duration = number("duration");
    model.resurrected_cooldown = number("resurrected_cooldown");
    // Read without checked, unlike the texts above: a number under "stop" leaves it unset, where a
    // number under "initial_quest" would throw.
    model.stop = textOf(document["stop"]);
    model.rewards = recordsAt<Loot>(document, "rewards");
    model.reqs = recordsAt<QuestRequirements>(document, "reqs");
    model.start = recordsAt<QuestStartDateTime>(document, "start");
    if (const Json scroll = document["scrollPosition"]; !scroll.isNull()) {
        model.scrollPosition = make<Position2D>(scroll["x"].asFloat(), scroll["y"].asFloat());
    }
    const Json tags = checked(document, "questTags", &Json::isArray);
    for (const Json& tag : tags.items()) {
        model.questTags.push_back(tag.asString());
    }
}

// Builds one throwaway node of each kind to read the name that its constructor sets, so the name
// is not repeated here. A new kind has to join the list in the constructor below before readNode
// can create it.
template <class... Kinds>
void registerKinds(NodeFactory& factory) {
    (factory.registerType<Kinds>(make<Kinds>()->nodeType), ...);
}

} // namespace

NodeFactory::NodeFactory() {
    registerKinds<NodeDocumentMission, NodeDocumentQuest, NodeSequence, NodeCutscene, NodeBattle, NodeChest,
                  NodeMultiChest, NodeNPC, NodeFinal, NodeSubmission, NodeEncounter, NodePhase, NodeAction,
                  NodeSpecialAction, NodeAnd, NodeSequenceInclude, NodeStartSequenceInclude, NodeComment>(*this);
}

NodeEditorModelFile::NodeEditorModelFile(std::string name, Ptr<NodeFactory> nodeFactory,
                                         Ptr<QuestActionsDataFactory> actionsFactory)
    : fileName(std::move(name)), _nodeFactory(std::move(nodeFactory)), _actionsFactory(std::move(actionsFactory)) {}

NodeEditorModelFile::~NodeEditorModelFile() = default;

Ptr<NodeSequenceModel> NodeEditorModelFile::createModel(std::string documentType) {
    const auto model = make<NodeSequenceModel>();
    model->documentType = std::move(documentType);
    return model;
}

// The disk is asked first, even for a cached document: once the file is gone the result is null,
// although its model may still be in the cache. While the file exists a cached model wins, so
// edits to it go unseen until the cache is cleared. If parsing throws, nothing is added and the
// next call tries again.
Ptr<NodeSequenceModel> NodeEditorModelFile::load() const {
    const std::ifstream file(fileName);
    if (!file) {
        return nullptr;
    }
    const Ptr<INodeModelsCacheManager> cache = service<INodeModelsCacheManager>();
    if (!cache->getCachedModel(fileName)) {
        std::ostringstream content;
        content << file.rdbuf();
        cache->addNodeModel(fileName, loadFromString(content.str()));
    }
    return cache->getCachedModel(fileName);
}

Ptr<NodeSequenceModel> NodeEditorModelFile::loadFromString(std::string_view jsonString) const {
    const Json document = service<IJsonToDictionary>()->parse(jsonString);
    const Ptr<NodeSequenceModel> model = createModel("");
    model->links = recordsAt<Link>(document, "links");
    model->linksMeta = recordsAt<NodeLinkMeta>(document, "linksMeta");
    // Tops up the records to one for every two links, rounded down: 6 links with 1 record give 6 /
    // 2 = 3, so two blank ones are added, while 5 links need 2. Surplus records stay.
    while (model->linksMeta.count() < model->links.count() / 2) {
        model->linksMeta.push_back(make<NodeLinkMeta>());
    }
    const Json nodes = checked(document, "nodes", &Json::isArray);
    for (const Json& nodeJson : nodes.items()) {
        if (const Ptr<Node> node = readNode(nodeJson)) {
            model->nodes.push_back(node);
        }
    }
    readHeading(document, *model);
    return model;
}

Ptr<Node> NodeEditorModelFile::readNode(const Json& nodeJson) const {
    if (!nodeJson.isObject()) {
        throw Error("A node is not an object");
    }
    // A node without a type is left out by loadFromString, while an unknown type further down
    // fails the whole document.
    if (nodeJson["nodeType"].isNull()) {
        return nullptr;
    }
    const std::string type = nodeJson["nodeType"].asString();
    const Ptr<Node> node = _nodeFactory->create(type);
    if (!node) {
        throw Error(format("There is no node type \"{0}\"", type));
    }
    MergeObject::mergeObject(*node, nodeJson);
    // Has to follow the merge, which fills in the actionType that picks the class of the action.
    if (const Ptr<NodeAction> action = node.as<NodeAction>()) {
        mergeQuestAction(*action, nodeJson);
    }
    return node;
}

void NodeEditorModelFile::mergeQuestAction(NodeAction& node, const Json& nodeJson) const {
    if (!_actionsFactory) {
        throw Error("This document cannot hold action nodes");
    }
    node.action = _actionsFactory->create(node.actionType);
    // When the factory gives null for an actionType, the node stays in the document without an
    // action.
    if (node.action) {
        MergeObjectUtility::mergeTo(nodeJson["action"], node.action);
    }
}

} // namespace tw
