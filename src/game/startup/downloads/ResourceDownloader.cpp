/*
 * Downloads queued files on a worker thread, writes them to the storage and reports each result on
 * the main thread. A new task starts the worker if none is active; the worker then takes one file
 * at a time, waits for its transfer, stores the body and posts the event. The mutex guards the
 * queue, the active flag and the changing of the current transfer, while the stop flag is atomic
 * because the worker reads it without the lock. A caller who wants to wait for one file gets an
 * object that listens to the same two events.
 */
#include "game/startup/downloads/ResourceDownloader.h"

#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/http/HttpTransport.h"
#include "game/startup/downloads/BulkDownloaderTask.h"
#include "game/startup/downloads/FileRequest.h"

#include <chrono>

namespace tw {
namespace {

constexpr char LogTag[] = "ResourceDownloader";

} // namespace

// A wait for one file, known by its server path. It ignores the events of other files, and ends at
// the first result under its name, whichever task that came from.
class ResourceDownloader::DownloadState : public WaitForSignalWithError {
public:
    DownloadState(ResourceDownloader* downloader, std::string fileName)
        : _downloader(downloader), _fileName(std::move(fileName)) {
        downloader->onTaskDone += bind(this, [this](const std::string& path) { finish(path, false); });
        downloader->onTaskFailed += bind(this, [this](const std::string& path) { finish(path, true); });
    }

private:
    void finish(const std::string& path, bool failed) {
        if (path == _fileName) {
            if (failed) {
                // Set before the signal, so that whoever the signal wakes already finds the right
                // value.
                _downloader->downloadAsyncFailed = true;
            }
            signal(failed);
            // Both subscriptions go, not just the one that fired, or a later download of the same
            // file would signal this finished wait again.
            _downloader->onTaskDone.removeAll(this);
            _downloader->onTaskFailed.removeAll(this);
        }
    }

    Weak<ResourceDownloader> _downloader;
    std::string _fileName;
};

ResourceDownloader::ResourceDownloader(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IWritableStorage> storage,
                                       Ptr<IHomeThreadHelper> homeThread, Ptr<HttpTransport> transport)
    : _log(std::move(log)),
      _settings(std::move(settings)),
      _storage(std::move(storage)),
      _homeThread(std::move(homeThread)),
      _transport(std::move(transport)) {}

ResourceDownloader::~ResourceDownloader() {
    stopWorker();
}

// With the directory "/s/dict", the file "/a.json" and version 7, the part after the server's
// address is "/s/dict//a.json?v=7". The version changes the address, so a cached copy of an older
// one is not taken for it.
void ResourceDownloader::addTask(const std::string& serverBaseDirectory, const std::string& fileNameOnServer,
                                 const std::string& fileNameOnClient, int version, std::int64_t size) {
    // The server path brings a slash of its own; file servers are used to the two.
    const std::string url = format("{0}{1}/{2}?v={3}", _settings->serverConfiguration()->fileServer,
                                   serverBaseDirectory, fileNameOnServer, version);
    const std::lock_guard lock(_mutex);
    _queue.push_back({url, fileNameOnServer, fileNameOnClient, size});
    // If the flag was set already, the running worker will find the new file: it clears the flag
    // only under this same lock, and only when the queue is empty.
    if (std::exchange(_active, true)) {
        return;
    }
    // A worker that has retired must still be joined, since assigning to a joinable std::thread
    // ends the process. Joining under the lock cannot block here: the worker cleared the flag in
    // its last locked step and does not take the mutex again.
    if (_worker.joinable()) {
        _worker.join();
    }
    _log->Log(LogTag, "Thread start.");
    _worker = std::thread(&ResourceDownloader::work, this);
    // A thread's name holds at most 15 characters here, and the longer "ResourceDownloader" would be refused.
    pthread_setname_np(_worker.native_handle(), "Downloader");
}

Ptr<WaitForSignalWithError> ResourceDownloader::downloadFileAsync(const std::string& serverBaseDirectory,
                                                                  const std::string& fileNameOnServer,
                                                                  const std::string& fileNameOnClient, int version,
                                                                  std::int64_t size) {
    // One flag serves all waits, so starting a second one wipes the outcome of the first.
    downloadAsyncFailed = false;
    addTask(serverBaseDirectory, fileNameOnServer, fileNameOnClient, version, size);
    // Made after the task is queued, yet it misses nothing when called on the main thread: the
    // result is raised on that thread, which is still busy here.
    return make<DownloadState>(this, fileNameOnServer);
}

void ResourceDownloader::work() {
    using namespace std::chrono_literals;
    ResourceDownloadInfo file;
    while (true) {
        std::this_thread::sleep_for(1ms); // a rest between files
        if (!startNext(file)) {
            return;
        }
        // Waits without the lock, so that files can be added and stopWorker can reach the transfer
        // meanwhile.
        _transfer->wait();
        // Goes round once more instead of returning, so that startNext clears the active flag
        // under the lock; stopWorker has emptied the queue by then.
        if (_stopping) {
            continue;
        }
        const bool received = store(file, *_transfer);
        // The handler lists belong to the main thread, so whether anyone listens is asked there, when the result
        // arrives, and not here.
        const auto report = [this, received, path = file.fileNameOnServer] {
            (received ? onTaskDone : onTaskFailed)(path);
        };
        // The report carries its own copy of the path, because `file` is filled anew for the next
        // download, perhaps before the main thread gets to it.
        _homeThread->execute(bindWeak(this, report));
    }
}

// The worker retires in the same locked step that finds the queue empty, so no file is left behind.
bool ResourceDownloader::startNext(ResourceDownloadInfo& file) {
    const std::lock_guard lock(_mutex);
    _transfer = nullptr;
    _active = !_queue.empty();
    if (_active) {
        file = std::move(_queue.front());
        _queue.pop_front();
        _log->LogFormat(LogTag, "Downloading '{0}' to '{1}'...", file.url, file.fileNameOnClient);
        // Held whole before it is written: bounded by its listed size, one file at a time.
        _transfer = _transport->start(fileRequest(file.url, file.size));
    }
    return _active;
}

bool ResourceDownloader::store(const ResourceDownloadInfo& file, HttpTransfer& transfer) const {
    const HttpTransfer::Result& result = transfer.result();
    // Zero means that no HTTP answer came at all, and the reason is in the error text. Of the
    // answers that do come only 200 counts: a 404 fails, and so does a 206 with part of a file.
    if (result.statusCode == 0) {
        _log->LogErrorFormat(LogTag, "I/O error when downloading '{0}'!", file.fileNameOnServer);
        _log->LogFormat(LogTag, "{0}: {1}", file.fileNameOnServer, result.error);
        return false;
    }
    if (result.statusCode != kHttpOk) {
        _log->LogErrorFormat(LogTag, "Error when downloading '{0}'! ({1})", file.fileNameOnServer, result.statusCode);
        return false;
    }
    if (!TaskUtils::isPlainLocalPath(file.fileNameOnClient) ||
        !_storage->writeFile(file.fileNameOnClient, result.body)) {
        _log->LogErrorFormat(LogTag, "Error downloading file '{0}'!", file.fileNameOnServer);
        return false;
    }
    _log->LogFormat(LogTag, "File '{0}' received.", file.fileNameOnClient);
    return true;
}

void ResourceDownloader::stopWorker() {
    std::unique_lock lock(_mutex);
    _queue.clear();
    _stopping = true;
    if (_active) {
        _log->Log(LogTag, "Thread shutdown.");
    }
    if (_transfer) {
        _transport->abandon(*_transfer);
    }
    // The worker needs the mutex in startNext to retire, so joining it with the lock held would
    // hang both threads.
    lock.unlock();
    if (_worker.joinable()) {
        _worker.join();
    }
    // Cleared only once the worker has gone, so that it cannot miss the request; files added later
    // then download as usual. A second call finds nothing to join.
    _stopping = false;
}

std::string ResourceDownloader::fileNameInStorage(const std::string& fileName) const {
    return FileUtility::appendToPath(_storage->writablePath(), fileName);
}

bool ResourceDownloader::fileExistsInStorage(const std::string& fileName) const {
    return TaskUtils::isPlainLocalPath(fileName) && _storage->fileExists(fileName);
}

bool ResourceDownloader::isIdle() const {
    const std::lock_guard lock(_mutex);
    // The flag stays set while the last file is being received and stored, although the queue is
    // already empty.
    return !_active;
}

} // namespace tw
