// The download of the game's data files, and of the lists that describe them. Each run of start-up makes one of both.
#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "game/startup/downloads/BulkDownloaderTask.h"

#include <optional>

namespace tw {

class IAsyncHttpClient;
class IHomeThreadHelper;
class ILog;
class IResourceDownloader;
class ISettings;
class IWritableStorage;

/// Brings files into the data folder, and keeps the list of the revisions that the folder holds.
class IBulkDownload : public virtual IDisposable {
public:
    static constexpr char CatalogFile[] = "files.txt";

    Event<> onDone;
    /// From 0 to 1.
    Event<float> onProgress;

    /// What the folder holds: the saved list, and what has arrived since.
    virtual VersionsList& versionsList() = 0;
    /// The server paths that failed in the last download. A failure does not stop the other files.
    virtual const List<std::string>& filesWithError() const = 0;
    /// Skips the files that the folder holds in that revision.
    virtual void download(const VersionsList& filesToDownload, const FolderMap& resourceFoldersFilter) = 0;
    virtual Ptr<ICoroutineInstruction> downloadAsync(const VersionsList& filesToDownload,
                                                     const FolderMap& resourceFoldersFilter) = 0;
    virtual void saveCurrentVersions(const VersionsList& currentFileVersions) = 0;
};

class BulkDownload : public IBulkDownload {
public:
    BulkDownload(Ptr<IResourceDownloader> downloader, Ptr<IWritableStorage> storage);

    /// The position of the file, or -1.
    static int findTaskByName(const VersionsList& tasks, const std::string& name);

    VersionsList& versionsList() override { return _catalog; }
    const List<std::string>& filesWithError() const override { return _filesWithError; }
    void download(const VersionsList& filesToDownload, const FolderMap& resourceFoldersFilter) override;
    Ptr<ICoroutineInstruction> downloadAsync(const VersionsList& filesToDownload,
                                             const FolderMap& resourceFoldersFilter) override;
    void saveCurrentVersions(const VersionsList& currentFileVersions) override;
    void Dispose() override;

private:
    bool shouldFetch(const BulkDownloaderTask& task, const FolderMap& folders) const;
    void onFileResult(const std::string& fileName, bool received);
    void reportProgress();

    Ptr<IResourceDownloader> _downloader;
    Ptr<IWritableStorage> _storage;
    // No lock: a download starts on the main thread, and the downloader posts every result there.
    VersionsList _catalog;
    VersionsList _pending;
    List<std::string> _filesWithError;
    int _total = 0;
};

/// Fetches the two lists of the current server configuration. Each stays absent until it has arrived whole.
class IBulkDownloadTaskDownloader : public virtual Object {
public:
    virtual const std::optional<VersionsList>& versionsResult() const = 0;
    virtual const std::optional<List<ResourceVerifierTask>>& checksumsResult() const = 0;
    /// The address tells which of the two it is.
    virtual Ptr<ICoroutineInstruction> downloadTaskAsync(const std::string& remoteTaskUrl) = 0;
};

class BulkDownloadTaskDownloader : public IBulkDownloadTaskDownloader {
public:
    BulkDownloadTaskDownloader(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IAsyncHttpClient> http,
                               Ptr<IHomeThreadHelper> homeThread);

    const std::optional<VersionsList>& versionsResult() const override { return _versions; }
    const std::optional<List<ResourceVerifierTask>>& checksumsResult() const override { return _checksums; }
    Ptr<ICoroutineInstruction> downloadTaskAsync(const std::string& remoteTaskUrl) override;

private:
    Routine downloadTask(std::string url);
    void takeVersions(std::string_view body);

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IAsyncHttpClient> _http;
    Ptr<IHomeThreadHelper> _homeThread;
    std::optional<VersionsList> _versions;
    std::optional<List<ResourceVerifierTask>> _checksums;
};

} // namespace tw
