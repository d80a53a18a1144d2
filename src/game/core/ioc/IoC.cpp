/*
 * Builds a bound service on its first lookup and shares it afterwards. `lookUp` returns the stored
 * instance or calls `createClass`, whose factory looks up the constructor's own services and so
 * re-enters `lookUp`.
 */
#include "game/core/ioc/IoC.h"

#include "base/ScopeExit.h"
#include "game/core/log/ILog.h"

namespace tw {
namespace {

constexpr const char* kLogTag = "IoC";

Ptr<Object> objectOf(const detail::StrongHandle& handle) {
    return handle.identity() ? handle.identity()->object.load() : nullptr;
}

} // namespace

IoC::IoC() = default;

IoC::~IoC() {
    // Latest first: a service goes before those that it was built from.
    while (!_instances.empty()) {
        takeInstance(*_instances.entryAt(_instances.count() - 1).first);
    }
}

void IoC::addBinding(const ServiceKey& key, ClassFactory factory) {
    if (!_factories.tryAdd(&key, std::move(factory))) {
        throw Error("The service " + key.name() + " is already bound");
    }
}

bool IoC::hasBinding(const ServiceKey& key) const {
    return _factories.contains(&key);
}

// Drops the binding together with the instance and, unlike `removeInstance`, does not call
// `Dispose`.
void IoC::forget(const ServiceKey& key) {
    _factories.erase(&key);
    takeInstance(key);
}

detail::StrongHandle IoC::lookUp(const ServiceKey& key, bool silent) {
    if (&key == &serviceKey<IIoC>()) {
        return Ptr<IIoC>(this).handle();
    }
    {
        // Reads lock too: a worker thread looks up the log while the main thread may be inserting another service.
        const std::lock_guard lock(_instancesLock);
        if (const detail::StrongHandle* instance = _instances.find(&key)) {
            return *instance;
        }
    }
    // The lock is not held here, because the factory may re-enter `lookUp`. If A needs B, B is
    // stored before A.
    detail::StrongHandle instance = createClass(key, silent);
    const std::lock_guard lock(_instancesLock);
    // An unbound key is stored too, as an empty handle, so later lookups do not log it again.
    _instances.set(&key, instance);
    return instance;
}

detail::StrongHandle IoC::createClass(const ServiceKey& key, bool silent) {
    if (const ClassFactory factory = _factories.get(&key)) {
        refuseCircle(key);
        _underConstruction.push_back(&key);
        // Runs on a throw as well; a key left behind by a failed constructor would look like a
        // circle next time.
        const ScopeExit finished([this] { _underConstruction.pop_back(); });
        return factory();
    }
    // Skipped while the log itself is being built, since looking it up then would be refused as a
    // circle.
    if (!silent && isBound<ILog>() && !_underConstruction.contains(&serviceKey<ILog>())) {
        getClass<ILog>()->LogError(kLogTag, "Unresolved dependency: " + key.name());
    }
    return {};
}

void IoC::refuseCircle(const ServiceKey& key) const {
    if (!_underConstruction.contains(&key)) {
        return;
    }
    std::string circle;
    // Starts at the repeated key, leaving out what merely led there: with X, A, B under
    // construction and A wanted again, the text is "A -> B -> A".
    for (int i = _underConstruction.indexOf(&key); i < _underConstruction.count(); ++i) {
        circle += _underConstruction[i]->name() + " -> ";
    }
    throw Error("Circular dependency: " + circle + key.name());
}

void IoC::removeInstance(const ServiceKey& key) {
    // Disposed while still registered: a lookup from inside Dispose must not build its successor.
    const Ptr<Object> instance = objectOf(_instances.get(&key));
    const ScopeExit drop([&] { takeInstance(key); });
    if (const Ptr<IDisposable> disposable = instance.as<IDisposable>()) {
        disposable->Dispose();
    }
}

// Returns the handle so that, if it is the last owner, the service is destroyed after the lock is
// released.
detail::StrongHandle IoC::takeInstance(const ServiceKey& key) {
    const std::lock_guard lock(_instancesLock);
    detail::StrongHandle instance = _instances.get(&key);
    _instances.erase(&key);
    return instance;
}

List<Ptr<Object>> IoC::instances() const {
    List<Ptr<Object>> result;
    const std::lock_guard lock(_instancesLock);
    for (const auto& [key, handle] : _instances) {
        if (const Ptr<Object> instance = objectOf(handle); instance && !result.contains(instance)) {
            result.push_back(instance);
        }
    }
    return result;
}

} // namespace tw
