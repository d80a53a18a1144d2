#pragma once

#include "base/Event.h"
#include "base/Object.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tw {

class HttpTransfer;
class HttpTransport;
class IHomeThreadHelper;
class ILog;
class ISettings;
class IWritableStorage;
class WaitForSignalWithError;

/// Fetches single files from the file server into the data folder, one at a time and each only once.
class IResourceDownloader : public virtual IDisposable {
public:
    /// Both are raised on the main thread, with the server path.
    Event<const std::string&> onTaskDone;
    Event<const std::string&> onTaskFailed;
    /// Set when the file that `downloadFileAsync` waits for failed; cleared by the next such wait.
    bool downloadAsyncFailed = false;

    /// A file that comes longer than `size`, the size that the list gives, fails.
    virtual void addTask(const std::string& serverBaseDirectory, const std::string& fileNameOnServer,
                         const std::string& fileNameOnClient, int version, std::int64_t size) = 0;
    /// `addTask`, with a wait for that file's result.
    virtual Ptr<WaitForSignalWithError> downloadFileAsync(const std::string& serverBaseDirectory,
                                                          const std::string& fileNameOnServer,
                                                          const std::string& fileNameOnClient, int version,
                                                          std::int64_t size) = 0;
    virtual std::string fileNameInStorage(const std::string& fileName) const = 0;
    virtual bool fileExistsInStorage(const std::string& fileName) const = 0;
    /// No file is queued or on its way.
    virtual bool isIdle() const = 0;
};

/// Its thread runs only while files are queued.
class ResourceDownloader : public IResourceDownloader {
public:
    ResourceDownloader(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IWritableStorage> storage,
                       Ptr<IHomeThreadHelper> homeThread, Ptr<HttpTransport> transport);
    ~ResourceDownloader() override;

    void addTask(const std::string& serverBaseDirectory, const std::string& fileNameOnServer,
                 const std::string& fileNameOnClient, int version, std::int64_t size) override;
    Ptr<WaitForSignalWithError> downloadFileAsync(const std::string& serverBaseDirectory,
                                                  const std::string& fileNameOnServer,
                                                  const std::string& fileNameOnClient, int version,
                                                  std::int64_t size) override;
    std::string fileNameInStorage(const std::string& fileName) const override;
    bool fileExistsInStorage(const std::string& fileName) const override;
    bool isIdle() const override;
    /// Drops the queue and the running transfer, whose results never come. A file request has no time-out, so a
    /// quit that waited for the file in flight could hang on a stalled server; a dropped transfer writes nothing.
    void Dispose() override { stopWorker(); }

private:
    struct ResourceDownloadInfo {
        std::string url;
        std::string fileNameOnServer;
        std::string fileNameOnClient;
        std::int64_t size = 0;
    };
    class DownloadState;

    void work();
    bool startNext(ResourceDownloadInfo& file);
    bool store(const ResourceDownloadInfo& file, HttpTransfer& transfer) const;
    void stopWorker();

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IWritableStorage> _storage;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<HttpTransport> _transport;

    mutable std::mutex _mutex;
    std::deque<ResourceDownloadInfo> _queue;
    std::shared_ptr<HttpTransfer> _transfer;
    bool _active = false;
    std::atomic<bool> _stopping = false;
    std::thread _worker;
};

} // namespace tw
