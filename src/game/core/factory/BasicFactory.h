// Makes objects of a common base class from a text key. A derived factory lists its classes in its constructor.
#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"

namespace tw {

template <class Base>
class BasicFactory : public virtual Object {
public:
    using Maker = Delegate<Ptr<Base>()>;

    BasicFactory() = default;
    /// The callback sees every object made.
    explicit BasicFactory(Action<const Ptr<Base>&> initializationCallback)
        : _initializationCallback(std::move(initializationCallback)) {}

    /// The first registration of a name wins.
    void registerType(std::string typeName, Maker maker) { _registeredTypes.tryAdd(std::move(typeName), maker); }

    template <class Product>
    void registerType(std::string typeName) {
        registerType(std::move(typeName), []() -> Ptr<Base> { return make<Product>(); });
    }

    /// Empty for an unknown name.
    virtual Ptr<Base> create(const std::string& typeName) {
        const Maker* maker = _registeredTypes.find(typeName);
        if (!maker)
            return nullptr;
        const Ptr<Base> product = (*maker)();
        _initializationCallback.callIfSet(product);
        return product;
    }

    const StringMap<Maker>& registeredTypes() const { return _registeredTypes; }

private:
    StringMap<Maker> _registeredTypes;
    Action<const Ptr<Base>&> _initializationCallback;
};

} // namespace tw
