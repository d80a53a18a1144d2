#pragma once

#include "base/Object.h"
#include "game/startup/downloads/BulkDownloaderTask.h"

namespace tw {

class ILog;
class IWritableStorage;

/// The housekeeping of the data folder: which of the server's files belong in it, and which local ones must go.
class DataFiles : public virtual Object {
public:
    static constexpr char DataPathOnServer[] = "/s/dict";

    DataFiles(Ptr<ILog> log, Ptr<IWritableStorage> storage);

    /// Saves, texts, logs and the versions list, which only `cleanDicts` may touch.
    static bool importantFile(const std::string& localPath);
    /// Drops each file that the A/B test has its own version of.
    static VersionsList filterABTestFiles(const VersionsList& files, const std::string& abTestPath);
    /// The files under one of the folders, less the texts of other locales than these.
    static VersionsList allowedPathAndCurrentLocale(const VersionsList& files, const FolderMap& folders,
                                                    const List<std::string>& locales);

    bool goodFile(const std::string& filePath, const std::string& checksum) const;
    void removeDamagedFiles(const List<ResourceVerifierTask>& checksums) const;
    /// Deletes the local files that no listed file becomes, read through the data, test and download folders.
    void removeObsoleteFiles(const VersionsList& serverFiles, const std::string& abTestPath,
                             const FolderMap& downloadFolders) const;
    /// Relative to the folder.
    List<std::string> unprotectedFiles() const;
    /// Empties the folder, but for the player's saves.
    void cleanDicts() const;
    /// Unpacks an archive of the folder into it and deletes it. False, after a logged error, unless all went well.
    bool unpack(const std::string& archive) const;

private:
    void extract(const std::string& archivePath) const;

    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
};

} // namespace tw
