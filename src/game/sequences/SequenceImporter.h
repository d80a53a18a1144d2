/*
 * Declares the importer that turns sequence files, or an already parsed node model, into sequence
 * data behind the ISequenceImporter interface, through which SequencePlayer asks for it. It holds
 * the log and the resource manager it is built with, and its switch for logging loaded files
 * starts off.
 */
#pragma once

#include "game/sequences/ISequenceImporter.h"

namespace tw {

class ILog;
class IResourceManager;

class SequenceImporter final : public ISequenceImporter {
public:
    static constexpr const char* SequenceFolderName = "BattleScenes/Sequences";
    static constexpr const char* SequenceIndexFileName = "index.txt";
    static constexpr const char* LogTag = "SequenceImporter";

    SequenceImporter(Ptr<ILog> log, Ptr<IResourceManager> resourceManager);

    // The result may be an empty optional, so test it before use; nodeToSequence may stay null
    // when no mapping is wanted.
    std::optional<Sequences> load(const std::string& fileName, NodeToSequence* nodeToSequence = nullptr) override;
    Sequences loadSequences(const std::string& baseFolderPath, const std::string& indexFileName) override;
    Sequences getSequences(const NodeSequenceModel& model, NodeToSequence* nodeToSequence = nullptr) override;
    std::optional<List<NamedCutsceneSequence>> loadNamedSequences(const std::string& baseFolderPath,
                                                                  const std::string& indexFileName) override;
    void setLoadedFilesLog(bool logLoadedFiles) override { _logLoadedFiles = logLoadedFiles; }

private:
    Ptr<NodeSequenceModel> document(const std::string& fileName);

    Ptr<ILog> _log;
    Ptr<IResourceManager> _resourceManager;
    bool _logLoadedFiles = false;
};

} // namespace tw
