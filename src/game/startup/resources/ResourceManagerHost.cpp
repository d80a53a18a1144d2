/*
 * Loads asset bundles from the package, the cache or the file server, and keeps them mounted and
 * indexed by asset name. loadBundle answers at once for a bundle already held; otherwise
 * downloadAssetBundle opens or fetches it, and finish records, mounts and indexes it before
 * calling back. Two tables must stay in step: _assetBundles holds bundles by address and version,
 * and _resourceToBundle links lower-case asset names to those keys. The packed revisions are read
 * when the component starts, and until then no bundle counts as packed.
 */
#include "game/startup/resources/ResourceManagerHost.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IStorage.h"
#include "game/server/http/HttpTransport.h"
#include "game/startup/downloads/BulkDownloaderTask.h"
#include "game/startup/downloads/FileRequest.h"
#include "game/startup/resources/ResourceManager.h"

namespace tw {
namespace {

constexpr const char* LogTag = ResourceManager::LogTag;

// Gives 0 while the expected size is unknown, which also avoids a division by zero; 50 bytes of
// 200 give 0.25.
float fractionOf(const HttpTransfer& transfer) {
    const auto expected = static_cast<float>(transfer.bytesExpected());
    return expected > 0 ? static_cast<float>(transfer.bytesReceived()) / expected : 0;
}

} // namespace

TW_FIELDS(ResourceManagerHost);

// The state of one load, shared by the routines that carry it out. The error keeps the text of the
// last failed try and counts only if no bundle came.
struct ResourceManagerHost::Load : virtual Object {
    // Valid only once the address and version are set. The version is appended to the whole
    // address, so one ending in "?v=7" gives a key ending in "?v=77".
    std::string key() const { return format("{0}{1}", url, version); }

    std::string bundlePath;
    int version = 0;
    std::int64_t size = 0;
    bool isLocal = false;
    std::string url;
    Callback callback;
    Progress onProgress;
    TimeSpan startTime;
    Ptr<AssetBundle> bundle;
    std::string error;
};

void ResourceManagerHost::whenStarted() {
    readDefaultVersions();
}

void ResourceManagerHost::readDefaultVersions() {
    const std::string list = service<IStorage>()->readText(DefaultBundlesFile).value_or("");
    _defaultBundles =
        BulkDownloaderTaskFilter::revisionsUnder(BulkDownloaderTaskParser::deserialize(list), BundlesBasePath);
}

// The package is a folder here, so its address is always a plain file address, never one inside an archive.
std::string ResourceManagerHost::localBundlePath(const std::string& bundlePath) {
    return "file://" + bundlePath;
}

// With revision 5 in the package, a request for 6 is not packed and goes to the cache or the
// server. The file must also be there, as the list alone does not prove it.
bool ResourceManagerHost::isPacked(const std::string& bundlePath, int version) const {
    const int* packed = _defaultBundles.find(bundlePath);
    return packed && *packed == version && _streamingAssets->fileExists(bundlePath);
}

void ResourceManagerHost::dropOutdatedPackedVersion(const std::string& bundlePath, int version) {
    // An unlisted bundle falls back to the wanted version, so the comparison below finds no
    // difference and nothing is removed.
    const int packed = _defaultBundles.get(bundlePath, version);
    if (packed != version && BundleCache::contains(bundlePath, packed)) {
        _log->LogFormat(LogTag, "Remove bundle {0} with version {1} from cash. New version is {2}", bundlePath, packed,
                        version);
        BundleCache::removeAllVersions(bundlePath);
    }
}

std::string ResourceManagerHost::getBundleURL(const std::string& bundlePath, int version) {
    if (isPacked(bundlePath, version)) {
        const std::string url = localBundlePath(bundlePath);
        _log->LogFormat(LogTag, "Loading local bundle {0}", url);
        return url;
    }
    dropOutdatedPackedVersion(bundlePath, version);
    const std::string& fileServer = _settings->serverConfiguration()->fileServer;
    // The version is part of the address, so each revision has an address of its own.
    return format("{0}?v={1}", FileUtility::appendToPath(fileServer, bundlePath), version);
}

// The cache goes by the bundle's path and not by its address, so it still serves when the file server has moved. A
// bundle packed in the version asked for needs no download, so it counts as held.
bool ResourceManagerHost::checkBundleCaching(const std::string& bundlePath, int version) {
    // Comes before the lookup, so that the answer reflects what the cache still holds after the
    // removal.
    dropOutdatedPackedVersion(bundlePath, version);
    return isPacked(bundlePath, version) || BundleCache::contains(bundlePath, version);
}

void ResourceManagerHost::loadBundle(const std::string& bundlePath, int version, std::int64_t size, Callback callback,
                                     Progress onProgress) {
    _log->LogFormat(LogTag, "Bundle path: {0} Local bundle path: {1}", bundlePath, localBundlePath(bundlePath));
    const auto load = make<Load>();
    load->bundlePath = bundlePath;
    load->version = version;
    load->size = size;
    // Asks the same question as getBundleURL does on the next line, so the flag and the address
    // agree on where the bundle comes from.
    load->isLocal = isPacked(bundlePath, version);
    load->url = getBundleURL(bundlePath, version);
    load->callback = std::move(callback);
    load->onProgress = std::move(onProgress);
    load->startTime = service<IClock>()->steady();
    if (const AssetBundleRecord* held = _assetBundles.find(load->key())) {
        // Runs the callback inside this call, with no progress reported. The callback is called
        // without a check here and in finish, so the caller must supply one.
        load->callback(held->assetBundle, "");
        return;
    }
    startRoutine(downloadAssetBundle(load));
}

Routine ResourceManagerHost::downloadAssetBundle(Ptr<Load> load) {
    _log->LogFormat(LogTag, "Loading asset bundle from {0}", load->url);
    // Tells the listener where the bundle comes from before any work is done. For a packed or
    // cached bundle this is the only report made here.
    load->onProgress.callIfSet(0.0f, load->isLocal);
    if (load->isLocal) {
        openPacked(*load);
    } else {
        load->bundle = BundleCache::open(load->bundlePath, load->version);
    }
    // Skipped when the cache supplied the bundle. A packed one that failed to open is not tried
    // again, since its address is a local file and not the server's.
    for (int tryNum = 1; !load->bundle && !load->isLocal && tryNum <= TryCount; ++tryNum) {
        if (tryNum > 1) {
            _log->LogError(LogTag, "Error while bundle download. Try again!");
        }
        co_await fetch(load);
    }
    finish(*load);
}

void ResourceManagerHost::openPacked(Load& load) const {
    try {
        load.bundle = AssetBundle::openZipBytes(load.url, _streamingAssets->readFile(load.bundlePath).value_or(""));
    } catch (const std::exception& fault) {
        load.error = fault.what();
    }
}

// An error status and a damaged archive count as failed tries, like a broken connection.
Routine ResourceManagerHost::fetch(Ptr<Load> load) {
    // Clears older revisions first, so that they do not stay in the cache beside the one about to
    // be stored.
    BundleCache::removeAllVersions(load->bundlePath);
    const std::shared_ptr<HttpTransfer> transfer = _transport->start(fileRequest(load->url, load->size));
    while (!transfer->finished()) {
        load->onProgress.callIfSet(fractionOf(*transfer), false);
        co_await nextFrame;
    }
    HttpTransfer::Result& result = transfer->result();
    if (result.statusCode != kHttpOk) {
        // Status 0 means that no HTTP status came, so the transfer's own error text is used; a 404
        // gives "HTTP status 404".
        load->error = result.statusCode == 0 ? result.error : format("HTTP status {0}", result.statusCode);
        co_return;
    }
    try {
        load->bundle = BundleCache::store(load->bundlePath, load->version, std::move(result.body));
    } catch (const std::exception& fault) {
        load->error = fault.what();
    }
}

// The bundle alone decides the outcome: if the first try failed and the second brought it, the
// leftover error is ignored and the callback gets an empty one.
void ResourceManagerHost::finish(const Load& load) {
    if (!load.bundle) {
        _log->LogErrorFormat(LogTag, "Error: {0}", load.error);
        load.callback(nullptr, load.error);
        return;
    }
    const TimeSpan taken = service<IClock>()->steady() - load.startTime;
    _log->LogFormat(LogTag, "Loaded. Time {0} ms", taken.wholeMilliseconds());
    // A load that a restart left behind may have brought the same bundle meanwhile.
    if (_assetBundles.tryAdd(load.key(), {load.url, load.bundle})) {
        Assets::mount(load.bundle);
        // Needs the record added just above, because the indexing finds the bundle through its
        // key.
        indexResources(load.key());
    }
    // Hands out the bundle from the table, not the one just loaded, so that two loads with the
    // same key end up sharing the first.
    load.callback(_assetBundles.at(load.key()).assetBundle, "");
}

void ResourceManagerHost::indexResources(const std::string& key) {
    for (const std::string& assetName : _assetBundles.at(key).assetBundle->assetNames()) {
        const std::string name = text::toLower(assetName);
        // The first bundle to bring a name keeps it. If two bundles hold "ui/icon", the link stays
        // with the earlier one until that is unloaded.
        if (!_resourceToBundle.tryAdd(name, key)) {
            _log->LogFormat(LogTag, "Warning: asset with name {0} is already linked to {1}", name,
                            _assetBundles.at(_resourceToBundle.at(name)).name);
        } else {
            // One line for each asset of each bundle: below the usual level, so that it is written only when asked for.
            _log->LogFormat(LogLevels::Debug, LogTag, "Resource with name {0} has been indexed", name);
        }
    }
}

// What was made from the bundle stays: the engine shares its assets by count, and frees them once nobody holds them.
void ResourceManagerHost::unloadBundle(const std::string& key) {
    const AssetBundleRecord* record = _assetBundles.find(key);
    if (!record) {
        return;
    }
    Assets::unmount(*record->assetBundle);
    for (const std::string& assetName : record->assetBundle->assetNames()) {
        const std::string name = text::toLower(assetName);
        const std::string* linked = _resourceToBundle.find(name);
        if (!linked) {
            continue;
        }
        if (*linked == key) {
            _resourceToBundle.erase(name);
        } else {
            _log->LogFormat(LogTag, "Warning: can't remove link to asset {0} 'cause it is linked to another bundle {1}",
                            name, _assetBundles.at(*linked).name);
        }
    }
    // Only now, because the record was read up to here, and before the loop below, which would
    // otherwise link the freed names to this bundle again.
    _assetBundles.erase(key);
    // The engine now finds a freed name in the next mounted bundle that holds it, and so does the index.
    for (const auto& [remaining, held] : _assetBundles) {
        for (const std::string& assetName : held.assetBundle->assetNames()) {
            // Names still linked keep their bundle; only the freed ones gain a new link, to the
            // first remaining bundle that has them.
            _resourceToBundle.tryAdd(text::toLower(assetName), remaining);
        }
    }
}

} // namespace tw
