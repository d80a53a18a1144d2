#pragma once

#include "base/OrderedMap.h"
#include "game/core/ioc/IIoC.h"

#include <mutex>

namespace tw {

/// The container. Services are bound, built and removed on the main thread; other threads may look up built ones.
/// Bindings are made through `IIoC` alone, and nothing walks them or makes an unshared object from a service's
/// binding (`instantiate` serves unregistered objects), so the class adds no operations of its own.
class IoC final : public IIoC {
public:
    IoC();
    ~IoC() override;

private:
    void addBinding(const ServiceKey& key, ClassFactory factory) override;
    bool hasBinding(const ServiceKey& key) const override;
    void forget(const ServiceKey& key) override;
    detail::StrongHandle lookUp(const ServiceKey& key, bool silent) override;
    void removeInstance(const ServiceKey& key) override;
    List<Ptr<Object>> instances() const override;

    detail::StrongHandle createClass(const ServiceKey& key, bool silent);
    detail::StrongHandle takeInstance(const ServiceKey& key);
    void refuseCircle(const ServiceKey& key) const;

    OrderedMap<const ServiceKey*, ClassFactory> _factories;
    /// An empty entry records a lookup that found no binding, so that it is logged only once.
    OrderedMap<const ServiceKey*, detail::StrongHandle> _instances;
    mutable std::mutex _instancesLock;
    List<const ServiceKey*> _underConstruction;
};

} // namespace tw
