#include "game/startup/resources/BundlesDownloader.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/localization/ILocalization.h"
#include "game/platform/InitStatHelper.h"
#include "game/startup/resources/IAssetsCatalogue.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {
namespace {

constexpr char LogTag[] = "BundlesDownloader";

std::string serverPathOf(const std::string& bundlePath) {
    return ResourceManagerHost::BundlesBasePath + bundlePath;
}

/// Fonts first, so that the splash screen can show the player's language.
bool bundlePathsComparer(const std::string& a, const std::string& b) {
    const bool aIsFont = a.starts_with(BundlesDownloader::FontsBundleLevel);
    const bool bIsFont = b.starts_with(BundlesDownloader::FontsBundleLevel);
    return aIsFont != bIsFont ? aIsFont : text::collate(a, b) < 0;
}

} // namespace

BundlesDownloader::BundlesDownloader(Ptr<ILog> log, Ptr<IAssetsCatalogue> catalogue, Ptr<IResourceManager> resources,
                                     Ptr<IHomeThreadHelper> homeThread, Ptr<ILocalization> localization)
    : _log(std::move(log)),
      _catalogue(std::move(catalogue)),
      _resources(std::move(resources)),
      _homeThread(std::move(homeThread)),
      _localization(std::move(localization)) {}

void BundlesDownloader::init(const StringMap<ListedFile>& bundlesOnServer) {
    _failedBundles.clear();
    _isPartUnknown = false;
    _bundlesOnServer = bundlesOnServer;
    _active = true;
    setDownloadThreads(DefaultDownloadThreadCount);
}

void BundlesDownloader::setDownloadThreads(int newCount) {
    for (const Ptr<ICoroutineState>& worker : std::exchange(_workers, {})) {
        worker->cancel();
    }
    _runningCount = 0;
    while (_workers.count() < newCount) {
        _workers.push_back(_homeThread->executeCoroutine(work()));
    }
}

bool BundlesDownloader::isError() const {
    return _isPartUnknown ||
           _plannedBundles.any([&](const std::string& path) { return _failedBundles.contains(path); });
}

int BundlesDownloader::loadBundlesPart(const std::string& bundlesPart) {
    _plannedBundles = missingBundlesOf(bundlesPart);
    _failedBundles.clear();
    survey(_plannedBundles);
    // Downloads first, told by the whole server path (`isDownload`).
    enqueue(_plannedBundles.filter([&](const std::string& path) { return isDownload(path); }));
    enqueue(_plannedBundles.filter([&](const std::string& path) { return !isDownload(path); }));
    if (!_downloadedFiles.empty()) {
        InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_bundles,
                                  {"part/pd", bundlesPart, "status/pd", "dl_start"});
    }
    _log->LogFormat(LogTag, "Added {0} bundles to download", _downloadedFiles.count());
    return _plannedBundles.count();
}

List<std::string> BundlesDownloader::missingBundlesOf(const std::string& bundlesPart) {
    std::optional<List<std::string>> bundles = _catalogue->bundlesForLevel(bundlesPart);
    _isPartUnknown = !bundles;
    if (_isPartUnknown) {
        _log->LogErrorFormat(LogTag, "The catalogue has no bundles part '{0}'", bundlesPart);
        return {};
    }
    if (const std::string locale = _localization->currentLocale(); !locale.empty()) {
        const std::string fonts = format("{0}/{1}", FontsBundleLevel, text::toLower(locale));
        if (const std::optional<std::string> path = _catalogue->getBundle(FontsBundleLevel, fonts)) {
            bundles.value().push_back(path.value());
        }
    }
    return bundles.value().filter([&](const std::string& path) { return !_loadedBundles.contains(path); });
}

void BundlesDownloader::survey(const List<std::string>& bundles) {
    _log->LogFormat(LogTag, "Check {0} bundles in cache", bundles.count());
    _filesToLoad.clear();
    _downloadedFiles.clear();
    for (const std::string& serverPath : bundles.map(serverPathOf)) {
        if (const ListedFile* listed = listingOf(serverPath)) {
            const bool cached = _resources->checkBundle(serverPath, listed->revision);
            _log->LogFormat(LogTag, "Bundle {0} {1} in cache!", serverPath, cached ? "" : "not");
            _filesToLoad.push_back(serverPath);
            if (!cached) {
                _downloadedFiles.push_back(serverPath);
            }
        }
    }
}

// A part planned while an earlier plan still waits (the background load, then a phase) must not load a bundle twice.
void BundlesDownloader::enqueue(List<std::string> bundles) {
    bundles.sort(bundlePathsComparer);
    for (const std::string& path : bundles) {
        if (!_tasks.contains(path)) {
            _tasks.push_back(path);
        }
    }
}

// By the whole path, not by a part of it: "base/maps" is a part of the download "base/maps_hd", and a bundle in the
// cache would then be ordered among the downloads, ahead of bundles that must still come over the network, and its
// progress reported as a download.
bool BundlesDownloader::isDownload(const std::string& bundlePath) const {
    return _downloadedFiles.contains(serverPathOf(bundlePath));
}

const ListedFile* BundlesDownloader::listingOf(const std::string& serverPath) const {
    const ListedFile* listed = _bundlesOnServer.find(serverPath);
    if (!listed) {
        _log->LogErrorFormat(LogTag, "Bundle {0} was not found on server!", serverPath);
    }
    return listed;
}

Ptr<ICoroutineInstruction> BundlesDownloader::waitForTasks() {
    return make<WaitForCondition>(bind(this, [this] { return _tasks.empty() && _runningCount == 0; }));
}

// Each load brings its own wait and error, so the workers share the one resource manager rather than one each.
Routine BundlesDownloader::work() {
    _log->Log(LogTag, "Work");
    while (_active || !_tasks.empty()) {
        if (!_tasks.empty()) {
            _log->LogFormat(LogTag, "There are {0} bundles to load", _tasks.count());
        }
        while (!_tasks.empty()) {
            ++_runningCount;
            co_await load(_tasks.takeFirst());
            --_runningCount;
        }
        co_await nextFrame;
    }
}

// A bundle that the server does not list has failed: the part needs it, and without it the game would wait for good on
// a scene that never comes.
Routine BundlesDownloader::load(std::string bundlePath) {
    const std::string serverPath = serverPathOf(bundlePath);
    const ListedFile* listed = listingOf(serverPath);
    if (!listed) {
        if (!_failedBundles.contains(bundlePath)) {
            _failedBundles.push_back(bundlePath);
        }
        co_return;
    }
    _log->LogFormat(LogTag, "Loading bundle {0}:{1}", serverPath, listed->revision);
    const bool download = isDownload(bundlePath);
    const auto isLocal = std::make_shared<bool>(false);
    const auto report = [this, bundlePath, download, isLocal](float fraction, bool isLocalBundle) {
        *isLocal = isLocalBundle;
        onProgress(bundlePath, fraction, download, isLocalBundle);
    };
    const Ptr<WaitForSignalWithError> loading =
        _resources->loadBundleAsync(serverPath, listed->revision, listed->size, bind(this, report));
    co_await loading;
    _failedBundles.remove(bundlePath);
    (loading->error() ? _failedBundles : _loadedBundles).push_back(bundlePath);
    report(1, *isLocal);
}

} // namespace tw
