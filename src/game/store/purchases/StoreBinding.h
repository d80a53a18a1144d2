/*
 * Implements IStoreBinding over the store bridge, holding two pieces of state of its own: the
 * merged product list and one parked fetch. The public calls go to the bridge, and the private
 * bridge methods are its handlers, which raise the inherited events.
 */
#pragma once

#include "game/store/purchases/IStoreBinding.h"

#include <optional>

namespace tw {

class IHomeThreadHelper;
class ILog;
class IStoreKitBridge;

/// It starts the device's store when it is built.
class StoreBinding final : public IStoreBinding {
public:
    static constexpr char LogTag[] = "StoreBinding";
    /// The device's store cannot start without knowing one product.
    static constexpr char kDefaultProductId[] = "tidewell.premium_pouch.1";

    StoreBinding(Ptr<IStoreKitBridge> bridge, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread);

    void fetchProducts(const StringMap<bool>& storeItems, FetchReceiver onDone) override;
    // This is the live list, not a copy: a later start notice or fetch changes it in place.
    const List<StoreProduct>& getProducts() const override { return _products; }
    void purchaseProduct(const std::string& productId, const std::string& payload) override;
    void upgradePurchase(const std::string& oldProductId, const std::string& newProductId) override;
    void finishTransaction(const std::string& transactionId, const std::string& productId) override;
    void triggerUnfinishedTransactions() override;
    void restore() override;
    bool isAvailable() const override;

private:
    // Owns a copy of the ids, since the caller's map may be gone by the time the store has
    // started.
    struct FetchProductData {
        StringMap<bool> ids;
        FetchReceiver onDone;
    };

    void bridgeInited(const List<StoreProduct>& products, const std::string& error);
    void bridgePurchased(const std::string& transactionId, const std::string& productId, const std::string& receipt);
    void bridgeFailed(const std::string& transactionId, const std::string& productId, const std::string& error);
    void mergeProducts(const List<StoreProduct>& products);

    Ptr<IStoreKitBridge> _bridge;
    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    List<StoreProduct> _products;
    // Filled only while the bridge has not started; bridgeInited empties it whether the start
    // succeeded or failed.
    std::optional<FetchProductData> _pendingFetch;
};

} // namespace tw
