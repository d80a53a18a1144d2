#pragma once

#include "base/Record.h"

namespace tw {

struct CutsceneSequence;
struct NodeSequenceModel;

struct NamedCutsceneSequence {
    /// As the index has it.
    std::string fileName;
    Ptr<CutsceneSequence> sequence;
};

/// Reads sets of sequences: a folder of node documents with an index of their names. Each import makes new records,
/// with new rolls of their chances; a document is parsed only once.
class ISequenceImporter : public virtual Object {
public:
    using Sequences = List<Ptr<CutsceneSequence>>;
    using NodeToSequence = OrderedMap<int, Ptr<CutsceneSequence>>;

    /// Nothing when the document is missing or invalid.
    virtual std::optional<Sequences> load(const std::string& fileName, NodeToSequence* nodeToSequence = nullptr) = 0;
    /// An empty folder or index name stands for the default one. What cannot be read is logged and left out.
    virtual Sequences loadSequences(const std::string& baseFolderPath, const std::string& indexFileName) = 0;
    /// Throws for a link that leads to something other than a shot.
    virtual Sequences getSequences(const NodeSequenceModel& model, NodeToSequence* nodeToSequence = nullptr) = 0;
    /// Nothing when the index cannot be read.
    virtual std::optional<List<NamedCutsceneSequence>> loadNamedSequences(const std::string& baseFolderPath,
                                                                          const std::string& indexFileName) = 0;
    virtual void setLoadedFilesLog(bool logLoadedFiles) = 0;
};

} // namespace tw
