/*
 * Declares the bridge that offers the device's store to the game: requests go in through its
 * methods, and purchases come back through the events it inherits. `init` has to succeed before
 * purchases, fetches and confirmations take effect.
 */
#pragma once

#include "engine/device/services/OutsideServices.h"
#include "game/platform/store/IStoreKitBridge.h"

namespace tw {

/// Listens to the device's store. A purchase stays pending there until `finishTransaction` confirms its transaction.
class StoreKitBridge final : public IStoreKitBridge {
public:
    explicit StoreKitBridge(Ptr<IDeviceStore> store);

    void init(const std::string& defaultProductId, ProductType defaultProductType) override;
    bool isInited() const override { return _isInited; }
    bool isAvailable() const override { return _isAvailable; }
    void fetchProductsData(const StringMap<bool>& ids, ProductsReceiver fetchComplete) override;
    void purchaseProduct(const std::string& productId, const std::string& payload) override;
    void upgradePurchase(const std::string& oldProductId, const std::string& newProductId) override;
    // `transactionId` takes the signed data that `onPurchased` gave as its first argument, not the
    // store's own id of the transaction.
    void finishTransaction(const std::string& transactionId, const std::string& productId) override;
    void triggerUnfinishedTransactions() override;
    void restore() override;

private:
    /// None after a failure.
    List<StoreProduct> getAllProducts(const std::string& failure) const;
    void onInitialized(const std::string& failure);
    void processPurchase(const IDeviceStore::Product& product);
    void onPurchaseFailed(const IDeviceStore::Product& product, const std::string& reason);

    Ptr<IDeviceStore> _store;
    // Set together with `_isAvailable`: true here and false there means that the initialization
    // finished with a failure.
    bool _isInited = false;
    bool _isAvailable = false;
};

} // namespace tw
