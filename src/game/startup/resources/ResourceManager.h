/*
 * Declares the resource manager that stands between the game and two sources: the engine's asset
 * index for single assets, and the scene's host for whole bundles. Game code asks for assets
 * through the interface's typed templates, which call the protected overloads taking a type_info.
 * The state kept here is the host, once found, and the outcome of the latest bundle load.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

class IHomeThreadHelper;
class ILog;
class ResourceManagerHost;

/// Assets come from the engine's index, which knows the extensions of each type; bundles are the scene's
/// `ResourceManagerHost`'s to load.
class ResourceManager : public IResourceManager {
public:
    static constexpr char LogTag[] = "ResourceManager";

    ResourceManager(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread);

    const std::string& error() const override { return _error; }
    const std::string& lastLoadedBundlePath() const { return _lastLoadedBundlePath; }

    bool checkBundle(const std::string& bundlePath, int version) override;
    void loadBundle(const std::string& bundlePath, int version, std::int64_t size, BundleDone onDone,
                    BundleProgress onProgress) override;
    Ptr<WaitForSignalWithError> loadBundleAsync(const std::string& bundlePath, int version, std::int64_t size,
                                                BundleProgress onProgress) override;
    void unloadBundle(const std::string& key) override;
    List<std::string> getBundleNames() override;
    List<std::string> getAllAssetNames() override;
    void clearCache() override;

protected:
    Ptr<Object> getResource(const std::type_info& type, const std::string& path) override;
    List<Ptr<Object>> getResourceAll(const std::type_info& type, const std::string& path) override;
    Ptr<Loading> getResourceAsync(const std::type_info& type, const std::string& path) override;
    List<Ptr<Object>> GetAllAssetsAtPath(const std::type_info& type, const std::string& path) override;

private:
    using WaitForResult = Future<Ptr<Object>>;

    // The type must outlive the routine, as the result of typeid does.
    Routine loadLater(const std::type_info* type, std::string path, Ptr<WaitForResult> wait);
    void reportMiss(const std::string& path, const std::string& reason = {}) const;
    const Ref<ResourceManagerHost>& host();

    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    Ref<ResourceManagerHost> _host;
    // Emptied when a load begins and set when one ends, so it stays empty after a success.
    std::string _error;
    // Set by failed loads too, so read it together with the error.
    std::string _lastLoadedBundlePath;
};

} // namespace tw
