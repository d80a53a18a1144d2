/*
 * Copies and edits a graph kept in flat lists that refer to one another by position. A link is two
 * neighbouring entries of links, and its meta sits at half the index of its output end, so
 * removals must keep the lists in step.
 */
#include "game/sequences/documents/NodeSequenceModel.h"

#include "game/core/json/JsonMapper.h"
#include "game/core/json/MergeObject.h"
#include "game/data/requirements/Requirement.h"

namespace tw {

TW_FIELDS(Node, position, nodeType, name, isInitial);
TW_FIELDS(Link, nodeIndex, socket);
TW_FIELDS(NodeLinkMeta, requirements);

Ptr<Node> Node::Clone() {
    const Json own = toJson(*this);
    Json carried = Json::object();
    for (const auto& [key, value] : own.members()) {
        // A field skipped here keeps the default that the new node was created with.
        if (!value.isNull() && !notCopied().contains(key)) {
            carried.set(key, value);
        }
    }
    const Ptr<Node> copy = fields().type->create().as<Node>();
    MergeObject::mergeObject(*copy, carried);
    return copy;
}

NodeLinkMeta::NodeLinkMeta() : requirements(make<Requirement>()) {}

void NodeSequenceModel::breakLink(int id) {
    if (!links.hasIndex(id) || !links.hasIndex(id + 1)) {
        return;
    }
    // The higher end goes first, so id still points at the output end. For id 4, entries 5 and 4
    // go, then meta 2.
    links.removeAt(id + 1);
    links.removeAt(id);
    if (linksMeta.hasIndex(id / 2)) {
        linksMeta.removeAt(id / 2);
    }
}

bool NodeSequenceModel::isLinkConnectedToNode(int linkIndex, int nodeIndex) const {
    return IsLinkConnectedToNode(linkIndex, nodeIndex, false) || IsLinkConnectedToNode(linkIndex, nodeIndex, true);
}

bool NodeSequenceModel::IsLinkConnectedToNode(int linkIndex, int nodeIndex, bool linkEnd) const {
    return links[linkIndex + (linkEnd ? 1 : 0)]->nodeIndex == nodeIndex;
}

void NodeSequenceModel::breakAllLinks(int nodeIndex) {
    // Runs downwards, so a removal shifts only pairs already checked. Seven ends start at 7 / 2 *
    // 2 - 2 = 4; an empty list starts at -2 and skips the loop.
    for (int id = links.count() / 2 * 2 - 2; id >= 0; id -= 2) {
        if (isLinkConnectedToNode(id, nodeIndex)) {
            breakLink(id);
        }
    }
}

void NodeSequenceModel::removeNode(int nodeIndex) {
    breakAllLinks(nodeIndex);
    nodes.removeAt(nodeIndex);
    // Later nodes have moved down one place: once node 2 is gone, an end that named 3 must name 2.
    for (const Ptr<Link>& end : links) {
        if (end->nodeIndex > nodeIndex) {
            --end->nodeIndex;
        }
    }
}

Ptr<NodeSequenceModel> NodeSequenceModel::Clone() const {
    const auto copy = make<NodeSequenceModel>();
    copy->documentName = documentName;
    copy->documentType = documentType;
    copy->version = version;
    copy->initial_quest = initial_quest;
    copy->nodes = nodes;
    // Each end is copied because removeNode changes nodeIndex in place, which through a shared
    // Link would alter the other graph too.
    copy->links = links.map([](const Ptr<Link>& end) { return make<Link>(*end); });
    copy->linksMeta = linksMeta;
    return copy;
}

} // namespace tw
