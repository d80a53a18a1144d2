#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/OrderedMap.h"
#include "game/platform/store/StoreProduct.h"

namespace tw {

/// The device's store service. Only the store binding talks to it. An empty error text means success.
class IStoreKitBridge : public virtual Object {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };

    using ProductsReceiver = Action<const List<StoreProduct>&, const std::string&>;

    /// (products, error)
    Event<const List<StoreProduct>&, const std::string&> onInited;
    /// (purchase data, product id, signature)
    Event<const std::string&, const std::string&, const std::string&> onPurchased;
    /// (transaction id, product id, reason)
    Event<const std::string&, const std::string&, const std::string&> onError;
    Event<const std::string&> onSendMessage;
    Event<> onRestoreComplete;

    virtual void init(const std::string& defaultProductId, ProductType defaultProductType) = 0;
    /// The initialization has finished, successfully or not.
    virtual bool isInited() const = 0;
    /// While this is false, fetches fail and restores complete at once, and everything else does nothing.
    virtual bool isAvailable() const = 0;

    /// `ids` says of each product whether it is a subscription.
    virtual void fetchProductsData(const StringMap<bool>& ids, ProductsReceiver fetchComplete) = 0;
    virtual void purchaseProduct(const std::string& productId, const std::string& payload) = 0;
    virtual void upgradePurchase(const std::string& oldProductId, const std::string& newProductId) = 0;
    virtual void finishTransaction(const std::string& transactionId, const std::string& productId) = 0;
    virtual void triggerUnfinishedTransactions() = 0;
    virtual void restore() = 0;
};

} // namespace tw
