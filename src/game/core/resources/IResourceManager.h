#pragma once

#include "base/List.h"
#include "game/core/threading/WaitObjects.h"

#include <cstdint>
#include <string>
#include <typeinfo>

namespace tw {

class Component;
class SceneObject;

/// Loads assets by path, from the package first and then from the loaded bundles. A miss is logged and gives none.
class IResourceManager : public virtual Object {
public:
    using Loading = ICoroutineResult<Ptr<Object>>;
    /// (bundle path, error); the error is empty after a success.
    using BundleDone = Action<const std::string&, const std::string&>;
    /// (fraction, whether the bundle is packed with the application)
    using BundleProgress = Action<float, bool>;

    /// `SceneObject` gives a template, and a component class gives that component of the template's root.
    template <class T>
    Ptr<T> getResource(const std::string& path) {
        if constexpr (std::is_base_of_v<Component, T>) {
            const auto root = getResource<std::conditional_t<true, SceneObject, T>>(path);
            return root ? Ptr<T>(root->template getComponent<T>().get()) : nullptr;
        } else {
            return getResource(typeid(T), path).template as<T>();
        }
    }
    /// All assets of one file, such as the sprites of a sheet, or of one folder.
    template <class T>
    List<Ptr<T>> getResourceAll(const std::string& path) {
        return downcast<T>(getResourceAll(typeid(T), path));
    }
    template <class T>
    Ptr<Loading> getResourceAsync(const std::string& path) {
        return getResourceAsync(typeid(T), path);
    }
    /// Like `getResourceAll`, but finding nothing is no error.
    template <class T>
    List<Ptr<T>> GetAllAssetsAtPath(const std::string& path) {
        return downcast<T>(GetAllAssetsAtPath(typeid(T), path));
    }

    /// Why the last bundle load failed; empty when it did not.
    virtual const std::string& error() const = 0;
    /// Whether the cache holds that version. A bundle's path is the one on the file server.
    virtual bool checkBundle(const std::string& bundlePath, int version) = 0;
    /// `size` is the bundle's as the file server lists it: a download that comes longer fails.
    virtual void loadBundle(const std::string& bundlePath, int version, std::int64_t size, BundleDone onDone,
                            BundleProgress onProgress = {}) = 0;
    virtual Ptr<WaitForSignalWithError> loadBundleAsync(const std::string& bundlePath, int version, std::int64_t size,
                                                        BundleProgress onProgress = {}) = 0;
    /// Takes a key of `getBundleNames`. Assets that are in use live on.
    virtual void unloadBundle(const std::string& key) = 0;
    virtual List<std::string> getBundleNames() = 0;
    virtual List<std::string> getAllAssetNames() = 0;
    /// Loaded bundles stay loaded.
    virtual void clearCache() = 0;

protected:
    virtual Ptr<Object> getResource(const std::type_info& type, const std::string& path) = 0;
    virtual List<Ptr<Object>> getResourceAll(const std::type_info& type, const std::string& path) = 0;
    virtual Ptr<Loading> getResourceAsync(const std::type_info& type, const std::string& path) = 0;
    virtual List<Ptr<Object>> GetAllAssetsAtPath(const std::type_info& type, const std::string& path) = 0;

private:
    template <class T>
    static List<Ptr<T>> downcast(const List<Ptr<Object>>& assets) {
        return assets.map([](const Ptr<Object>& asset) { return asset.template as<T>(); });
    }
};

} // namespace tw
