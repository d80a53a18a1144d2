#pragma once

#include "game/core/threading/WaitObjects.h"

#include <string>
#include <typeinfo>

namespace tw {

/// Loads assets by path, from the package first and then from the loaded bundles. A miss is logged and gives none.
class IResourceManager : public virtual Object {
public:
    using Loading = ICoroutineResult<Ptr<Object>>;

    /// `SceneObject` gives a template.
    template <class T>
    Ptr<T> getResource(const std::string& path) {
        return getResource(typeid(T), path).as<T>();
    }
    template <class T>
    Ptr<Loading> getResourceAsync(const std::string& path) {
        return getResourceAsync(typeid(T), path);
    }

protected:
    virtual Ptr<Object> getResource(const std::type_info& type, const std::string& path) = 0;
    virtual Ptr<Loading> getResourceAsync(const std::type_info& type, const std::string& path) = 0;
};

} // namespace tw
