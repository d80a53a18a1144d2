/*
 * Passes the game's store calls on to the device's store bridge and brings the bridge's notices
 * back as events of the binding. Purchases and failures go out through PurchaseEvent, which keeps
 * them while it has no handler and replays them in order once one subscribes. Product data from
 * the bridge's start and from later fetches is merged into one list. A fetch asked for before the
 * bridge has started is parked, and bridgeInited then either runs it or answers it with the error.
 */
#include "game/store/purchases/StoreBinding.h"

#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/platform/store/IStoreKitBridge.h"
#include "game/server/Quern.h"

namespace tw {
namespace {

void reportToEventLog(const std::string& message) {
    Quern::SendErrorToQuern("AdditionalPurchaseData", {"Message", message});
}

} // namespace

void PurchaseEvent::operator+=(const Handler& handler) {
    // The handler joins before the replay, or each report would find no listener and go straight
    // back into _heldBack. The list is emptied in the same step, so a second subscriber gets none
    // of these reports again.
    _event += handler;
    for (const Report& report : std::exchange(_heldBack, {})) {
        (*this)(report.transactionId, report.productId, report.detail);
    }
}

void PurchaseEvent::operator-=(const Handler& handler) {
    _event -= handler;
}

void PurchaseEvent::operator()(const std::string& transactionId, const std::string& productId,
                               const std::string& detail) {
    if (_event) {
        _event(transactionId, productId, detail);
    } else {
        _heldBack.push_back({transactionId, productId, detail});
    }
}

StoreBinding::StoreBinding(Ptr<IStoreKitBridge> bridge, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread)
    : _bridge(std::move(bridge)), _log(std::move(log)), _homeThread(std::move(homeThread)) {
    // The handlers are attached before init, so that a notice sent while the bridge starts is not
    // missed.
    _bridge->onInited += bindWeak(this, &StoreBinding::bridgeInited);
    _bridge->onPurchased += bindWeak(this, &StoreBinding::bridgePurchased);
    _bridge->onError += bindWeak(this, &StoreBinding::bridgeFailed);
    _bridge->onSendMessage += &reportToEventLog;
    _bridge->onRestoreComplete += bindWeak(this, [this] { onRestoreComplete(); });
    _bridge->init(kDefaultProductId, IStoreKitBridge::ProductType::Consumable);
}

void StoreBinding::fetchProducts(const StringMap<bool>& storeItems, FetchReceiver onDone) {
    if (!_bridge->isInited()) {
        _pendingFetch = {storeItems, std::move(onDone)};
        return;
    }
    const auto fetched = [this, onDone](const List<StoreProduct>& products, const std::string& error) {
        if (error.empty()) {
            // Merged before the receiver is called, so getProducts already holds the new data when
            // onDone runs. After an error the list keeps what it had.
            mergeProducts(products);
        }
        onDone.callIfSet(error.empty(), error);
    };
    _bridge->fetchProductsData(storeItems, bindWeak(this, fetched));
}

void StoreBinding::purchaseProduct(const std::string& productId, const std::string& payload) {
    _bridge->purchaseProduct(productId, payload);
}

void StoreBinding::upgradePurchase(const std::string& oldProductId, const std::string& newProductId) {
    _bridge->upgradePurchase(oldProductId, newProductId);
}

void StoreBinding::finishTransaction(const std::string& transactionId, const std::string& productId) {
    _bridge->finishTransaction(transactionId, productId);
}

void StoreBinding::triggerUnfinishedTransactions() {
    _bridge->triggerUnfinishedTransactions();
}

void StoreBinding::restore() {
    _bridge->restore();
}

bool StoreBinding::isAvailable() const {
    return _bridge->isAvailable();
}

void StoreBinding::bridgeInited(const List<StoreProduct>& products, const std::string& error) {
    if (error.empty()) {
        mergeProducts(products);
    }
    // The slot is emptied before the request is used, so a new request that onDone makes in its
    // turn is not wiped.
    const std::optional<FetchProductData> fetch = std::exchange(_pendingFetch, std::nullopt);
    if (!fetch) {
        return;
    }
    if (error.empty()) {
        // Not from inside the store's own notice.
        _homeThread->execute(bindWeak(this, [this, fetch] { fetchProducts(fetch->ids, fetch->onDone); }));
    } else {
        // The store starts once: a request kept for a store that failed to start would wait for ever, so it hears of
        // the failure as a failed fetch would.
        fetch->onDone.callIfSet(false, error);
    }
}

void StoreBinding::bridgePurchased(const std::string& transactionId, const std::string& productId,
                                   const std::string& receipt) {
    _log->LogFormat(LogTag, "Purchased {0}", productId);
    onProductPurchased(transactionId, productId, receipt);
}

void StoreBinding::bridgeFailed(const std::string& transactionId, const std::string& productId,
                                const std::string& error) {
    onPurchaseError(transactionId, productId, error);
    reportToEventLog(format("Error: {0} {1}", productId, error));
}

// Updates by product id and removes nothing: a list of A at 1 and B at 2, merged with B at 3 and C
// at 4, becomes A at 1, B at 3, C at 4. A known product keeps its place.
void StoreBinding::mergeProducts(const List<StoreProduct>& products) {
    for (const StoreProduct& product : products) {
        const int known = _products.findIndex([&](const auto& saved) { return saved.productId == product.productId; });
        if (known < 0) {
            _products.push_back(product);
        } else {
            _products[known] = product;
        }
    }
}

} // namespace tw
