/*
 * Turns node documents into sequences whose shots are linked into a graph. An index file names the
 * documents; each is taken from the shared cache or parsed once, its nodes are copied into new
 * records, and the document's links then join those copies. A document that cannot be read costs
 * only its own sequences, while an unreadable index ends the whole import.
 */
#include "game/sequences/SequenceImporter.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/assets/Asset.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/sequences/INodeModelsCacheManager.h"
#include "game/sequences/documents/NodeEditorModelFile.h"
#include "game/sequences/documents/NodeKinds.h"

namespace tw {
namespace {

// Adds a slash only between two non-empty parts: "a" and "b" give "a/b", and "a/" and "b" give the
// same.
std::string joinPath(const std::string& folder, const std::string& name) {
    const bool needsSlash = !folder.empty() && !name.empty() && !folder.ends_with('/') && !folder.ends_with('\\');
    return folder + (needsSlash ? "/" : "") + name;
}

List<std::string> linesOf(std::string_view content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    // Pairs become single breaks first, or the split at either character would find an empty line
    // inside each "\r\n".
    List<std::string> lines = text::splitAny(text::replace(content, "\r\n", "\n"), "\r\n");
    // A break at the very end closes the last line rather than opening an empty one, as a reader of lines sees it.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

/// Entry i of `converted` is what node i became, if anything.
void link(const NodeSequenceModel& model, const List<Ptr<Record>>& converted) {
    // Remembers which sequences have already lost their listed shots, so that a second link adds
    // to the first instead of wiping it out.
    List<Ptr<CutsceneSequence>> linked;
    // Links lie in pairs, the output end and then the input end. With five entries the pairs start
    // at 0 and 2, and the fifth, having no partner, is ignored.
    for (int end = 0; end + 1 < model.links.count(); end += 2) {
        const Link& output = *model.links[end];
        const Ptr<Record> from = converted.hasIndex(output.nodeIndex) ? converted[output.nodeIndex] : nullptr;
        if (!from) {
            continue;
        }
        // A link into a sequence gives null here and throws. In load() that becomes a warning and
        // an empty result, so one such link costs the whole document.
        const Ptr<SequenceShot> next = converted[model.links[end + 1]->nodeIndex].as<SequenceShot>();
        if (!next) {
            throw Error(format("A link of node {0} leads to no shot", output.nodeIndex));
        }
        if (const Ptr<CutsceneSequence> sequence = from.as<CutsceneSequence>()) {
            // Links replace the shots that the record itself lists.
            if (!linked.contains(sequence)) {
                // If the record lists A and the links lead to B and C, the sequence ends with B
                // and C. One without links keeps the shots it lists.
                linked.push_back(sequence);
                sequence->shots.clear();
            }
            sequence->shots.push_back(next);
        } else {
            from.as<SequenceShot>()->links[output.socket].push_back(next);
        }
    }
}

} // namespace

SequenceImporter::SequenceImporter(Ptr<ILog> log, Ptr<IResourceManager> resourceManager)
    : _log(std::move(log)), _resourceManager(std::move(resourceManager)) {}

// Exceptions from parsing and linking end here as a warning. The map may hold entries even then,
// because it is filled before the links are followed.
std::optional<ISequenceImporter::Sequences> SequenceImporter::load(const std::string& fileName,
                                                                   NodeToSequence* nodeToSequence) {
    if (_logLoadedFiles) {
        _log->Log(LogTag, fileName);
    }
    try {
        const Ptr<NodeSequenceModel> model = document(fileName);
        return model ? std::optional(getSequences(*model, nodeToSequence)) : std::nullopt;
    } catch (const std::exception& error) {
        _log->LogFormat(LogLevels::Warning, LogTag, "{0}: {1}", fileName, error.what());
        return std::nullopt;
    }
}

ISequenceImporter::Sequences SequenceImporter::loadSequences(const std::string& baseFolderPath,
                                                             const std::string& indexFileName) {
    const auto named = loadNamedSequences(baseFolderPath.empty() ? SequenceFolderName : baseFolderPath,
                                          indexFileName.empty() ? SequenceIndexFileName : indexFileName);
    // An unreadable index gives an empty list, which the caller cannot tell from an index that
    // yielded no sequences.
    return named ? named->map([](const NamedCutsceneSequence& each) { return each.sequence; }) : Sequences();
}

ISequenceImporter::Sequences SequenceImporter::getSequences(const NodeSequenceModel& model,
                                                            NodeToSequence* nodeToSequence) {
    Sequences sequences;
    List<Ptr<Record>> converted;
    for (const Ptr<Node>& node : model.nodes) {
        if (const Ptr<NodeSequence> entry = node.as<NodeSequence>()) {
            // The model is shared through the cache, so linking must work on copies, or each
            // import would alter what the next one reads.
            sequences.push_back(entry->sequence->copy(node->name));
            if (nodeToSequence) {
                // The count before the push is the node's own index, because every branch adds
                // exactly one entry.
                nodeToSequence->set(converted.count(), sequences.back());
            }
            converted.push_back(sequences.back());
        } else if (const Ptr<NodeCutscene> cutscene = node.as<NodeCutscene>()) {
            converted.push_back(cutscene->shot->copy());
        } else {
            _log->LogErrorFormat(LogTag, "Error processing node '{0}'!\n", node->name);
            // The empty entry keeps later nodes at their own indices, which the links refer to.
            // Links out of this node are skipped.
            converted.emplace_back();
        }
    }
    // Linking waits until all nodes are converted, as a link may lead to a node further down the
    // list.
    link(model, converted);
    return sequences;
}

std::optional<List<NamedCutsceneSequence>> SequenceImporter::loadNamedSequences(const std::string& baseFolderPath,
                                                                                const std::string& indexFileName) {
    const std::string indexPath = joinPath(baseFolderPath, indexFileName);
    const Ptr<TextAsset> index = _resourceManager->getResource<TextAsset>(indexPath);
    if (!index || index->text().empty()) {
        _log->LogErrorFormat(LogTag, "Can't read an index file ({0})!", indexPath);
        return std::nullopt;
    }
    List<NamedCutsceneSequence> named;
    for (const std::string& name : linesOf(index->text())) {
        const std::string filePath = joinPath(baseFolderPath, name) + ".json";
        const std::optional<Sequences> sequences = load(filePath);
        if (!sequences) {
            _log->LogErrorFormat(LogTag, "Can't read sequences from {0}!", filePath);
            continue;
        }
        for (const Ptr<CutsceneSequence>& sequence : *sequences) {
            // A document with two sequences gives two entries under the same name, which is the
            // index line without folder or extension.
            named.push_back({name, sequence});
        }
    }
    return named;
}

Ptr<NodeSequenceModel> SequenceImporter::document(const std::string& fileName) {
    const Ptr<INodeModelsCacheManager> cache = service<INodeModelsCacheManager>();
    if (const Ptr<NodeSequenceModel> cached = cache->getCachedModel(fileName)) {
        return cached;
    }
    const Ptr<TextAsset> file = _resourceManager->getResource<TextAsset>(fileName);
    if (!file) {
        return nullptr;
    }
    const Ptr<NodeSequenceModel> model =
        NodeEditorModelFile(fileName, make<NodeFactory>(), nullptr).loadFromString(file->text());
    // Reached only after a cache miss, as adding a key twice throws. A missing file or a failed
    // parse stores nothing, so the next request tries again.
    cache->addNodeModel(fileName, model);
    return model;
}

} // namespace tw
