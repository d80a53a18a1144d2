/*
 * Answers asset lookups from the engine's index and passes bundle work on to the scene's
 * ResourceManagerHost. A lookup that throws is logged and ends as a null or an empty list, so
 * callers need only test the result. The asynchronous forms are thin: getResourceAsync runs the
 * plain lookup a frame later, and loadBundleAsync turns the callback of loadBundle into a signal.
 */
#include "game/startup/resources/ResourceManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {

ResourceManager::ResourceManager(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread)
    : _log(std::move(log)), _homeThread(std::move(homeThread)) {}

Ptr<Object> ResourceManager::getResource(const std::type_info& type, const std::string& path) {
    try {
        const Ptr<Object> asset = Assets::findObject(type, path);
        if (!asset) {
            reportMiss(path);
        }
        return asset;
    } catch (const std::exception& fault) {
        reportMiss(path, fault.what());
        return nullptr;
    }
}

// Only sprite sheets are asked for in full, and a sheet that is not there is a miss worth its line, of any type.
List<Ptr<Object>> ResourceManager::getResourceAll(const std::type_info& type, const std::string& path) {
    const List<Ptr<Object>> assets = GetAllAssetsAtPath(type, path);
    if (assets.empty()) {
        reportMiss(path);
    }
    return assets;
}

// Logs only a lookup that throws. An empty list passes in silence here, and getResourceAll adds
// the line for it.
List<Ptr<Object>> ResourceManager::GetAllAssetsAtPath(const std::type_info& type, const std::string& path) {
    try {
        return Assets::findObjects(type, path);
    } catch (const std::exception& fault) {
        reportMiss(path, fault.what());
        return {};
    }
}

Ptr<IResourceManager::Loading> ResourceManager::getResourceAsync(const std::type_info& type, const std::string& path) {
    const auto wait = make<WaitForResult>();
    // The routine outlives this call, so it takes the path by value and the type by address, which
    // is sound because type_info objects last until the program ends.
    _homeThread->executeCoroutine(loadLater(&type, path, wait));
    return wait;
}

// The engine reads assets on the main thread only, so the asset is looked up a frame later rather than loaded aside.
Routine ResourceManager::loadLater(const std::type_info* type, std::string path, Ptr<WaitForResult> wait) {
    co_await nextFrame;
    wait->done(getResource(*type, path));
}

void ResourceManager::reportMiss(const std::string& path, const std::string& reason) const {
    _log->LogErrorFormat(LogTag, "Can't load resource at path {0}{1}", path, reason.empty() ? "" : ": " + reason);
}

bool ResourceManager::checkBundle(const std::string& bundlePath, int version) {
    return host()->checkBundleCaching(bundlePath, version);
}

void ResourceManager::loadBundle(const std::string& bundlePath, int version, std::int64_t size, BundleDone onDone,
                                 BundleProgress onProgress) {
    // One error field serves all loads. A caller with several under way must use the error handed
    // to its own onDone, since another load may clear or overwrite this one.
    _error.clear();
    const auto finish = [this, bundlePath, onDone](const Ptr<AssetBundle>&, const std::string& error) {
        // Both fields are set before onDone runs, so a callback that reads them sees this load.
        _lastLoadedBundlePath = bundlePath;
        _error = error;
        onDone.callIfSet(bundlePath, error);
    };
    host()->loadBundle(bundlePath, version, size, bind(this, finish), std::move(onProgress));
}

Ptr<WaitForSignalWithError> ResourceManager::loadBundleAsync(const std::string& bundlePath, int version,
                                                             std::int64_t size, BundleProgress onProgress) {
    const auto wait = make<WaitForSignalWithError>();
    const auto signal = [wait](const std::string&, const std::string& error) { wait->signal(!error.empty()); };
    // For a bundle already held, the host calls back before this returns, so the wait is made
    // first and may be ready by the time the caller gets it.
    loadBundle(bundlePath, version, size, signal, std::move(onProgress));
    return wait;
}

// The key is the host's own, an address followed by a version, and not a bundle path. An unknown
// key does nothing.
void ResourceManager::unloadBundle(const std::string& key) {
    host()->unloadBundle(key);
}

List<std::string> ResourceManager::getBundleNames() {
    return host()->getBundleNames();
}

List<std::string> ResourceManager::getAllAssetNames() {
    return host()->getAssetNames();
}

void ResourceManager::clearCache() {
    BundleCache::clear();
}

const Ref<ResourceManagerHost>& ResourceManager::host() {
    // The search is repeated on each call until a host has been found.
    if (!_host) {
        _host = SceneObject::findOfType<ResourceManagerHost>();
    }
    return _host;
}

} // namespace tw
