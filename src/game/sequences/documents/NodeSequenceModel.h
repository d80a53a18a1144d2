#pragma once

#include "game/data/Position.h"
#include "game/sequences/documents/NodeRecords.h"

namespace tw {

struct Requirement;

/// The base of every kind of node.
struct Node : Record {
    /// Shares nothing with this node. Some kinds leave fields behind: see `notCopied`.
    virtual Ptr<Node> Clone();

    Ptr<Position2D> position = make<Position2D>();
    std::string nodeType;
    std::string name;
    bool isInitial = true;

    TW_RECORD(Node);

protected:
    /// The fields that a copy has at their defaults.
    virtual List<std::string> notCopied() const { return {}; }
};

/// One end of a link.
struct Link : Record {
    int nodeIndex = 0;
    std::string socket;

    TW_RECORD(Link);
};

struct NodeLinkMeta : Record {
    NodeLinkMeta();

    Ptr<Requirement> requirements;

    TW_RECORD(NodeLinkMeta);
};

/// A document of the content editor: a graph of nodes, joined by links between their sockets. The game reads only
/// those that hold cutscene sequences.
struct NodeSequenceModel : Record {
    static constexpr const char* DocumentUniversal = "universal";
    static constexpr const char* DocumentMission = "mission";
    static constexpr const char* DocumentCutsceneSequence = "cutsceneSequence";
    static constexpr const char* DocumentQuest = "quest";

    // A link is named by the index of its output end.
    void breakLink(int id);
    bool isLinkConnectedToNode(int linkIndex, int nodeIndex) const;
    bool IsLinkConnectedToNode(int linkIndex, int nodeIndex, bool linkEnd) const;
    void breakAllLinks(int nodeIndex);
    void removeNode(int nodeIndex);
    /// The graph with links of its own, and the document's name, type, version and initial quest.
    Ptr<NodeSequenceModel> Clone() const;

    std::string documentType;
    std::string documentName;
    std::optional<std::string> initial_quest;
    bool isEncounter = true;
    int autobattle_price = 0;
    Ptr<Position2D> scrollPosition;
    int version = 0;
    bool isShowed = false;
    List<Ptr<Loot>> rewards;
    List<Ptr<QuestRequirements>> reqs;
    std::string sort_id;
    std::string region;
    std::string picture;
    std::string series;
    bool isAutoStart = true;
    bool isAutoComplete = true;
    bool disabled = false;
    int priority = 0;
    List<Ptr<QuestStartDateTime>> start;
    int start_duration = 0;
    int duration = 0;
    int resurrected_cooldown = 0;
    std::optional<std::string> stop;
    List<std::string> questTags;
    /// One for each link.
    List<Ptr<NodeLinkMeta>> linksMeta;
    /// In pairs: the output end, then the input end.
    List<Ptr<Link>> links;
    List<Ptr<Node>> nodes;
};

} // namespace tw
