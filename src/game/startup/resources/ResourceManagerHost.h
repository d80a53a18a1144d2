#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class AssetBundle;
class HttpTransport;
class ILog;
class ISettings;
class IStreamingAssetsStorage;

/// Loads asset bundles from the application's package, the cache or the file server, and mounts them, after which the
/// engine finds their assets by name. It lives among the permanent objects, so that a load outlasts a restart.
class ResourceManagerHost : public Component {
    TW_CLASS(ResourceManagerHost, Component);

public:
    /// The folder of the bundles on the file server.
    static constexpr char BundlesBasePath[] = "s/bundles/Android/";
    static constexpr char DefaultBundlesFile[] = "defaultBundleVersions";
    static constexpr int TryCount = 3;

    /// The bundle, or none and the error.
    using Callback = Action<const Ptr<AssetBundle>&, const std::string&>;
    using Progress = Action<float, bool>;

    /// Anything but a download calls back before this returns. A download longer than `size`, the listed one, fails.
    void loadBundle(const std::string& bundlePath, int version, std::int64_t size, Callback callback,
                    Progress onProgress);
    bool checkBundleCaching(const std::string& bundlePath, int version);
    void unloadBundle(const std::string& key);
    List<std::string> getBundleNames() const { return _assetBundles.keys(); }
    /// In lower case.
    List<std::string> getAssetNames() const { return _resourceToBundle.keys(); }

protected:
    void whenStarted() override;

private:
    struct AssetBundleRecord {
        /// The address that it was loaded from.
        std::string name;
        Ptr<AssetBundle> assetBundle;
    };
    struct Load;

    /// Where a bundle that is packed with the application is read from.
    static std::string localBundlePath(const std::string& bundlePath);
    void readDefaultVersions();
    bool isPacked(const std::string& bundlePath, int version) const;
    void dropOutdatedPackedVersion(const std::string& bundlePath, int version);
    std::string getBundleURL(const std::string& bundlePath, int version);
    Routine downloadAssetBundle(Ptr<Load> load);
    Routine fetch(Ptr<Load> load);
    void openPacked(Load& load) const;
    void finish(const Load& load);
    void indexResources(const std::string& key);

    StringMap<AssetBundleRecord> _assetBundles;
    /// From an asset's name to the key of the bundle that gives it. Lookups go through the engine's mounts, which
    /// follow the same first-mounted-wins rule; this index names the assets and warns of the names given twice. A name
    /// that nothing holds is the resource manager's one error line, as it cannot tell a bundle's miss from the
    /// package's.
    StringMap<std::string> _resourceToBundle;
    /// The versions that are packed with the application, by bundle path.
    StringMap<int> _defaultBundles;
    LazyInjection<ILog> _log;
    LazyInjection<ISettings> _settings;
    LazyInjection<IStreamingAssetsStorage> _streamingAssets;
    LazyInjection<HttpTransport> _transport;
};

} // namespace tw
