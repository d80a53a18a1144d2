/*
 * Brings the wanted files into the data folder, and fetches the two lists that describe them. A
 * bulk download compares the wanted files with its catalog, queues those that differ in the
 * resource downloader, and then lives on that downloader's events: each result shrinks `_pending`,
 * and the last one raises `onDone`. The list downloader works apart from it and reports failure by
 * leaving its optional results unset.
 */
#include "game/startup/downloads/BulkDownload.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/http/IAsyncHttpClient.h"
#include "game/startup/downloads/FileRequest.h"
#include "game/startup/downloads/ResourceDownloader.h"

namespace tw {
namespace {

constexpr char LogTag[] = "BulkDownload";

} // namespace

// `_catalog` is read through the member `_storage`, as the parameter has been moved from by then;
// this relies on `_storage` being declared before `_catalog`. With no saved list the catalog is
// empty, which StartupRoutine takes as a first download.
BulkDownload::BulkDownload(Ptr<IResourceDownloader> downloader, Ptr<IWritableStorage> storage)
    : _downloader(std::move(downloader)),
      _storage(std::move(storage)),
      _catalog(BulkDownloaderTaskParser::deserialize(_storage->readText(CatalogFile).value_or(""))) {
    _downloader->onTaskDone += bindWeak(this, [this](const std::string& path) { onFileResult(path, true); });
    _downloader->onTaskFailed += bindWeak(this, [this](const std::string& path) { onFileResult(path, false); });
}

// From here on no result reaches onFileResult, so `_pending` stops shrinking and a download still
// awaited would not end.
void BulkDownload::Dispose() {
    _downloader->onTaskDone.removeAll(this);
    _downloader->onTaskFailed.removeAll(this);
}

int BulkDownload::findTaskByName(const VersionsList& tasks, const std::string& name) {
    return tasks.findIndex([&](const BulkDownloaderTask& task) { return task.fileName == name; });
}

// Any difference in revision counts, a lower number too: with 7 held and 5 listed, the file is
// fetched. The storage is asked last, and catches a file that the catalog names but the folder has
// lost.
bool BulkDownload::shouldFetch(const BulkDownloaderTask& task, const FolderMap& folders) const {
    const int held = findTaskByName(_catalog, task.fileName);
    return held < 0 || _catalog[held].fileRevision != task.fileRevision ||
           !_downloader->fileExistsInStorage(TaskUtils::transformToLocalPath(task.fileName, folders));
}

void BulkDownload::download(const VersionsList& filesToDownload, const FolderMap& resourceFoldersFilter) {
    onProgress(0);
    _filesWithError.clear();
    _pending = filesToDownload.filter(
        [&](const BulkDownloaderTask& task) { return shouldFetch(task, resourceFoldersFilter); });
    // Progress is measured against the files really fetched: of 100 wanted with 96 held, the total
    // is 4, and the first result reports 0.25.
    _total = _pending.count();
    for (const BulkDownloaderTask& task : _pending) {
        const std::string localPath = TaskUtils::transformToLocalPath(task.fileName, resourceFoldersFilter);
        _downloader->addTask(task.serverBaseDirectory, task.fileName, localPath, task.fileRevision, task.fileSize);
    }
    // With nothing queued no result will come, so the end is announced here; otherwise a caller of
    // downloadAsync would wait forever.
    if (_pending.empty()) {
        reportProgress();
    }
}

Ptr<ICoroutineInstruction> BulkDownload::downloadAsync(const VersionsList& filesToDownload,
                                                       const FolderMap& resourceFoldersFilter) {
    const auto wait = make<WaitForSignal>();
    // The event is this object's own, so `this` is there whenever it is raised.
    onDone += bind(wait, [this, waiting = wait.get()] {
        waiting->signal();
        // The handler serves one download. StartupRoutine may run a second one on the same object,
        // which must not signal this old wait.
        onDone.removeAll(waiting);
    });
    // The handler has to be in place before this call, which raises `onDone` before it returns
    // when there is nothing to fetch.
    download(filesToDownload, resourceFoldersFilter);
    return wait;
}

void BulkDownload::onFileResult(const std::string& fileName, bool received) {
    const int position = findTaskByName(_pending, fileName);
    // The downloader's events carry only a path, so a file that this download does not await, or
    // one already counted, is dropped here.
    if (position < 0) {
        return;
    }
    const BulkDownloaderTask task = _pending.removeAt(position);
    // A failed file leaves the catalog as it was, so a later download still sees the difference
    // and tries again.
    if (!received) {
        _filesWithError.push_back(fileName);
    } else if (const int held = findTaskByName(_catalog, fileName); held >= 0) {
        _catalog[held].fileRevision = task.fileRevision;
    } else {
        _catalog.push_back(task);
    }
    reportProgress();
}

void BulkDownload::reportProgress() {
    // Failed files count as finished too: with 4 in total and 1 pending this gives 0.75. A total
    // of 0 means nothing had to be fetched, and gives 1 instead of a division by zero.
    onProgress(_total == 0 ? 1 : static_cast<float>(_total - _pending.count()) / static_cast<float>(_total));
    if (_pending.empty()) {
        onDone();
    }
}

// Writes the caller's list and not `_catalog`, so it must be called only once all those files are
// in place; StartupRoutine does so only after a run without failure.
void BulkDownload::saveCurrentVersions(const VersionsList& currentFileVersions) {
    _storage->writeText(CatalogFile, BulkDownloaderTaskParser::serialize(currentFileVersions));
}

BulkDownloadTaskDownloader::BulkDownloadTaskDownloader(Ptr<ILog> log, Ptr<ISettings> settings,
                                                       Ptr<IAsyncHttpClient> http, Ptr<IHomeThreadHelper> homeThread)
    : _log(std::move(log)),
      _settings(std::move(settings)),
      _http(std::move(http)),
      _homeThread(std::move(homeThread)) {}

Ptr<ICoroutineInstruction> BulkDownloadTaskDownloader::downloadTaskAsync(const std::string& remoteTaskUrl) {
    return _homeThread->executeCoroutine(downloadTask(remoteTaskUrl));
}

// The address is taken by value, because the coroutine still needs it after the request, when the
// caller's string may be gone.
Routine BulkDownloadTaskDownloader::downloadTask(std::string url) {
    const auto request = make<AsyncHttpRequest>(AsyncHttpRequest::Method::GET, url);
    request->mostBytes = AsyncHttpRequest::MostListBytes;
    co_await _http->sendAsync(request);
    // Nothing is thrown or returned: the caller learns of the failure by finding the result still
    // absent.
    if (request->resultStatusCode != kHttpOk) {
        co_return;
    }
    const std::string& body = request->resultBody;
    const Ptr<ISettings::Configuration> configuration = _settings->serverConfiguration();
    if (url == configuration->resourceRevisions) {
        takeVersions(body);
    } else if (url == configuration->resourceChecksums) {
        const FolderMap& folders = _settings->serverConfigurations()->resourcesBaseFolders;
        _checksums = ResourceVerifierTaskParser::deserialize(folders, body);
    }
}

// A list read in part would have the start go on without the files it lost, and find out only when a scene is missing:
// it counts as no list, which the start reports as a failed download.
void BulkDownloadTaskDownloader::takeVersions(std::string_view body) {
    const VersionsListText list = BulkDownloaderTaskParser::read(body);
    if (list.unreadable.empty()) {
        _versions = list.entries;
        return;
    }
    // One bad line rejects the whole list, and only the first is logged; `_versions` stays as it
    // was.
    _log->LogErrorFormat(LogTag, "The versions list cannot be read: its line '{0}' is no \"<path> <revision> <size>\"",
                         text::trimEnd(list.unreadable.front()));
}

} // namespace tw
