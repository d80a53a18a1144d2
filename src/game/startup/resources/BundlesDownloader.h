#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Routine.h"
#include "game/startup/downloads/BulkDownloaderTask.h"

namespace tw {

class IAssetsCatalogue;
class ICoroutineState;
class IHomeThreadHelper;
class ILocalization;
class ILog;
class IResourceManager;

/// Brings the bundles of a part into memory, downloading those that the cache lacks. A loaded bundle stays for the life
/// of the process, so a later part loads only what is new. Bundle paths are the catalogue's: "level/name".
class IBundlesDownloader : public virtual IDisposable {
public:
    /// (bundle path, fraction, it was planned as a download, it is packed with the application)
    Event<const std::string&, float, bool, bool> onProgress;

    /// Whether a bundle of the last planned part failed, or the part is unknown. A failed bundle is planned again, and
    /// its new load decides: an old failure kept until the next `init` would fail a phase whose bundles all came.
    virtual bool isError() const = 0;
    /// The server paths of the last planned part: all that the server lists, and those that the cache lacks.
    virtual const List<std::string>& filesToLoad() const = 0;
    virtual const List<std::string>& downloadedFiles() const = 0;

    /// Opens a run, with the listed revisions and sizes by server path, and one worker.
    virtual void init(const StringMap<ListedFile>& bundlesOnServer) = 0;
    /// Queues what the part still lacks, and tells how many bundles that is.
    virtual int loadBundlesPart(const std::string& bundlesPart) = 0;
    /// Ready while no bundle is queued or loading.
    virtual Ptr<ICoroutineInstruction> waitForTasks() = 0;
    /// Replaces the workers. What they were loading is left to the next plan.
    virtual void setDownloadThreads(int newCount) = 0;
};

class BundlesDownloader : public IBundlesDownloader {
public:
    static constexpr int DefaultDownloadThreadCount = 1;
    static constexpr char FontsBundleLevel[] = "fonts";

    BundlesDownloader(Ptr<ILog> log, Ptr<IAssetsCatalogue> catalogue, Ptr<IResourceManager> resources,
                      Ptr<IHomeThreadHelper> homeThread, Ptr<ILocalization> localization);

    bool isError() const override;
    const List<std::string>& filesToLoad() const override { return _filesToLoad; }
    const List<std::string>& downloadedFiles() const override { return _downloadedFiles; }
    void init(const StringMap<ListedFile>& bundlesOnServer) override;
    int loadBundlesPart(const std::string& bundlesPart) override;
    Ptr<ICoroutineInstruction> waitForTasks() override;
    void setDownloadThreads(int newCount) override;
    void Dispose() override { _active = false; }

private:
    List<std::string> missingBundlesOf(const std::string& bundlesPart);
    void survey(const List<std::string>& bundles);
    void enqueue(List<std::string> bundles);
    bool isDownload(const std::string& bundlePath) const;
    const ListedFile* listingOf(const std::string& serverPath) const;
    Routine work();
    Routine load(std::string bundlePath);

    Ptr<ILog> _log;
    Ptr<IAssetsCatalogue> _catalogue;
    Ptr<IResourceManager> _resources;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<ILocalization> _localization;

    StringMap<ListedFile> _bundlesOnServer;
    List<std::string> _loadedBundles;
    List<std::string> _plannedBundles;
    List<std::string> _failedBundles;
    List<std::string> _filesToLoad;
    List<std::string> _downloadedFiles;
    List<std::string> _tasks;
    List<Ptr<ICoroutineState>> _workers;
    int _runningCount = 0;
    bool _isPartUnknown = false;
    bool _active = false;
};

} // namespace tw
