#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace tw {

class IIoC;

/// Names a service. There is one for each type, so its address is its identity, and the type need only be declared.
struct ServiceKey {
    const char* signature;
    std::string name() const { return detail::templateArgumentOf(signature); }
};

template <class T>
const ServiceKey& serviceKey() {
    static constexpr ServiceKey key{__PRETTY_FUNCTION__};
    return key;
}

/// Makes a new `T` at each call. Bound as a service, it lets a consumer make as many as it needs.
template <class T>
class ISmartFactory : public virtual Object {
public:
    virtual Ptr<T> create() = 0;
};

/// The service container. A service is bound once to an interface, built on its first lookup, and shared until it is
/// removed. A class says what it needs by its one constructor: every leading `Ptr<Service>` parameter is looked up.
/// C++ lists no constructors or properties at run time, so the parameters are found by the compiler (`construct`),
/// and there are no injected properties: a class that cannot take a service in its constructor keeps a
/// `LazyInjection` field.
class IIoC : public virtual Object {
public:
    /// Binds `I` to one shared `C`. A second binding of `I` throws.
    template <class I, class C = I>
    void registerClass();

    /// Binds `I` to whatever `factory` makes at the first lookup. A delegate serves as the class factory object.
    template <class I>
    void registerFactory(Delegate<Ptr<I>()> factory) {
        addBinding(serviceKey<I>(), [factory] { return factory().handle(); });
    }

    /// Binds `ISmartFactory<I>` to a maker of new `C`s.
    template <class I, class C = I>
    void registerSmartFactory();

    /// Rebinds `I` to a ready object: how a test puts its own clock or server in place.
    template <class I>
    void replace(Ptr<I> instance) {
        replaceFactory<I>([instance] { return instance; });
    }

    /// Rebinds `I` to whatever `factory` makes at the first lookup.
    template <class I>
    void replaceFactory(Delegate<Ptr<I>()> factory) {
        forget(serviceKey<I>());
        registerFactory<I>(std::move(factory));
    }

    /// The shared `T`. Without a binding it is empty, which is logged once unless `silent`.
    template <class T>
    Ptr<T> getClass(bool silent = false) {
        return Ptr<T>(lookUp(serviceKey<T>(), silent));
    }

    template <class T>
    bool isBound() const {
        return hasBinding(serviceKey<T>());
    }

    /// Disposes the shared `T` and drops it, so that the next lookup builds a new one.
    template <class T>
    void remove() {
        removeInstance(serviceKey<T>());
    }

    /// Calls `action(Ptr<I>)` for each service built so far that is an `I`.
    template <class I, class Function>
    void forAll(Function action) {
        for (const Ptr<Object>& instance : instances()) {
            if (const Ptr<I> service = instance.as<I>()) {
                action(service);
            }
        }
    }

    /// A new, unregistered `T`. Its constructor takes services first and then `extra`, in order. The extra values are
    /// matched to their parameters by the compiler, so one of a wrong type does not build rather than failing at run
    /// time, and nothing is looked up (or recorded as missing) for them.
    template <class T, class... Extra>
    Ptr<T> instantiate(Extra&&... extra);

protected:
    using ClassFactory = Delegate<detail::StrongHandle()>;

    virtual void addBinding(const ServiceKey& key, ClassFactory factory) = 0;
    virtual bool hasBinding(const ServiceKey& key) const = 0;
    virtual void forget(const ServiceKey& key) = 0;
    virtual detail::StrongHandle lookUp(const ServiceKey& key, bool silent) = 0;
    virtual void removeInstance(const ServiceKey& key) = 0;
    virtual List<Ptr<Object>> instances() const = 0;
};

template <class I, class C>
class SmartFactory final : public ISmartFactory<I> {
public:
    explicit SmartFactory(const Ptr<IIoC>& ioc) : _ioc(ioc) {}
    Ptr<I> create() override { return _ioc->template instantiate<C>(); }

private:
    Weak<IIoC> _ioc;
};

namespace detail {

/// Stands for one constructor parameter, and becomes whichever service that parameter asks for.
struct Injection {
    IIoC& ioc;

    template <class Service>
    operator Ptr<Service>() const {
        return ioc.getClass<Service>();
    }
};

template <std::size_t>
using InjectionAt = Injection;

constexpr std::size_t kMostInjections = 40;

/// Tries ever more leading services until the constructor fits. Where a class has several public constructors the one
/// with the fewest leading services is taken; the classes the container builds have one.
template <class T, std::size_t... kPositions, class... Extra>
T* construct(IIoC& ioc, std::index_sequence<kPositions...>, Extra&&... extra) {
    constexpr std::size_t kCount = sizeof...(kPositions);
    if constexpr (std::is_constructible_v<T, InjectionAt<kPositions>..., Extra...>) {
        // Braces, so that the services are built in the order of the parameters.
        return new T{InjectionAt<kPositions>{ioc}..., static_cast<Extra&&>(extra)...};
    } else if constexpr (kCount < kMostInjections && !std::is_abstract_v<T>) {
        return construct<T>(ioc, std::make_index_sequence<kCount + 1>(), static_cast<Extra&&>(extra)...);
    } else {
        static_assert(!std::is_abstract_v<T>, "The class is abstract");
        static_assert(kCount < kMostInjections,
                      "No public constructor takes Ptr<Service>... and then the extra values");
        return nullptr;
    }
}

} // namespace detail

template <class T, class... Extra>
Ptr<T> IIoC::instantiate(Extra&&... extra) {
    T* object = detail::construct<T>(*this, std::index_sequence<>(), static_cast<Extra&&>(extra)...);
    return Ptr<T>(detail::StrongHandle::adopt(object, object->lifeline()));
}

template <class I, class C>
void IIoC::registerClass() {
    addBinding(serviceKey<I>(), bindWeak(this, [this] { return Ptr<I>(instantiate<C>()).handle(); }));
}

template <class I, class C>
void IIoC::registerSmartFactory() {
    registerClass<ISmartFactory<I>, SmartFactory<I, C>>();
}

} // namespace tw
