#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Holds the one global container. Prefer constructor injection; this is for components and static utilities.
class TheGame {
public:
    /// The container, built from the modules at the first call.
    static IIoC& ioc();

    /// Sets the table of modules and drops the container that an earlier table built.
    static void setModules(List<Ptr<IServiceInitializer>> modules);
};

/// A field that looks its service up in the global container on first use and keeps it: for components, which have
/// no constructor parameters, and for two services that need each other.
template <class T>
class LazyInjection {
public:
    const Ptr<T>& instance() const {
        if (!_instance) {
            _instance = TheGame::ioc().getClass<T>();
        }
        return _instance;
    }
    T* operator->() const { return &*instance(); }

    /// What was found so far; never a lookup.
    const Ptr<T>& safeInstance() const { return _instance; }

private:
    mutable Ptr<T> _instance;
};

/// The shared `T` of the global container.
template <class T>
Ptr<T> service() {
    return TheGame::ioc().getClass<T>();
}

namespace IoCHelper {

/// A new presenter or other unregistered object. Its constructor takes services first and then `extra`, in order.
template <class T, class... Extra>
Ptr<T> instantiate(Extra&&... extra) {
    return TheGame::ioc().instantiate<T>(static_cast<Extra&&>(extra)...);
}

} // namespace IoCHelper
} // namespace tw
