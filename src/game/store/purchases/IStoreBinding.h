#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/OrderedMap.h"
#include "game/platform/store/StoreProduct.h"

namespace tw {

/// An event of (transaction id, product id, receipt or error) that keeps what happens while nobody listens, and hands
/// it to the first listener as that subscribes: the device's store reports old purchases as soon as it starts.
class PurchaseEvent {
public:
    using Handler = Action<const std::string&, const std::string&, const std::string&>;

    void operator+=(const Handler& handler);
    void operator-=(const Handler& handler);
    void operator()(const std::string& transactionId, const std::string& productId, const std::string& detail);

private:
    /// A held-back purchase or failure; one event holds back purchases, the other failures.
    struct Report {
        std::string transactionId;
        std::string productId;
        std::string detail;
    };

    Event<const std::string&, const std::string&, const std::string&> _event;
    List<Report> _heldBack;
};

/// The store's only door to the device's store. It keeps the products' prices.
class IStoreBinding : public virtual Object {
public:
    /// (success, error)
    using FetchReceiver = Action<bool, const std::string&>;

    PurchaseEvent onProductPurchased;
    PurchaseEvent onPurchaseError;
    Event<> onRestoreComplete;

    /// `storeItems` says of each product whether it is a subscription. Until the device's store has started, only the
    /// latest request waits, and an earlier one is never answered.
    virtual void fetchProducts(const StringMap<bool>& storeItems, FetchReceiver onDone) = 0;
    /// Every product reported so far, with its latest data; empty before the first report.
    virtual const List<StoreProduct>& getProducts() const = 0;

    virtual void purchaseProduct(const std::string& productId, const std::string& payload) = 0;
    /// Replaces a running subscription.
    virtual void upgradePurchase(const std::string& oldProductId, const std::string& newProductId) = 0;
    virtual void finishTransaction(const std::string& transactionId, const std::string& productId) = 0;
    /// Every purchase that is still unconfirmed is delivered again.
    virtual void triggerUnfinishedTransactions() = 0;
    virtual void restore() = 0;
    virtual bool isAvailable() const = 0;
};

} // namespace tw
