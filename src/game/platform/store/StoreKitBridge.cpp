/*
 * Stands between the device's store and the game's purchase code, turning store products and sales
 * into the bridge's own events. `init` fetches one default product to learn whether the store
 * works, and the other operations depend on that result. A sale reaches `onPurchased` as signed
 * data, and the listener hands the same data back to `finishTransaction`, which finds the waiting
 * sale by it and confirms it. Sales left unconfirmed can be announced again through
 * `triggerUnfinishedTransactions`.
 */
#include "game/platform/store/StoreKitBridge.h"

#include "base/Json.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "StoreKitBridge";

// The receipt is JSON whose "Payload" is itself JSON in a string, hence the two parses; the result
// holds the "json" and "signature" texts.
Json signedData(const IDeviceStore::Product& sale) {
    return Json::parse(Json::parse(sale.receipt).at("Payload").text());
}

} // namespace

StoreKitBridge::StoreKitBridge(Ptr<IDeviceStore> store) : _store(std::move(store)) {
    _store->onPurchased += bindWeak(this, &StoreKitBridge::processPurchase);
    _store->onPurchaseFailed += bindWeak(this, &StoreKitBridge::onPurchaseFailed);
}

void StoreKitBridge::init(const std::string& defaultProductId, ProductType defaultProductType) {
    // Does nothing once the store is available, while after a failed attempt a further call tries
    // again.
    if (!_isAvailable) {
        _store->fetch({{defaultProductId, defaultProductType == ProductType::Subscription}},
                      bind(this, &StoreKitBridge::onInitialized));
    }
}

void StoreKitBridge::onInitialized(const std::string& failure) {
    _isInited = true;
    // Both flags are set before the event is raised, so a listener of `onInited` can already fetch
    // or purchase.
    _isAvailable = failure.empty();
    onInited(getAllProducts(failure), failure);
}

void StoreKitBridge::fetchProductsData(const StringMap<bool>& ids, ProductsReceiver fetchComplete) {
    if (!_isAvailable) {
        fetchComplete.callIfSet({}, "PurchasingUnavailable");
        return;
    }
    _store->fetch(ids, bind(this, [this, fetchComplete](const std::string& failure) {
                      // The receiver gets the store's product list as it stands, not narrowed to
                      // the ids that were asked for.
                      fetchComplete.callIfSet(getAllProducts(failure), failure);
                  }));
}

void StoreKitBridge::purchaseProduct(const std::string& productId, const std::string& payload) {
    if (_isAvailable) {
        _store->purchase(productId, payload);
    }
}

void StoreKitBridge::upgradePurchase(const std::string& oldProductId, const std::string& newProductId) {
    if (_isAvailable) {
        const Ptr<ILog> log = service<ILog>();
        log->LogFormat(kLogTag, "New productId: {0} Old productid: {1}", newProductId, oldProductId);
        // Again with the ids of the products that the store found, to show an id that it does not know.
        const List<IDeviceStore::Product> products = _store->products();
        const auto found = [&](const std::string& id) {
            return products.find([&](const auto& one) { return one.id == id; }).id;
        };
        log->Log(kLogTag, "Products");
        log->LogFormat(kLogTag, "New productId: {0} Old productid: {1}", found(newProductId), found(oldProductId));
        _store->replaceSubscription(oldProductId, newProductId);
    }
}

// The transaction is the sale's own signed data, as handed over: its order id names the one sale of the product that
// ends, since a product may have several waiting.
void StoreKitBridge::finishTransaction(const std::string& transaction, const std::string& productId) {
    if (!_isAvailable) {
        return;
    }
    for (const IDeviceStore::Product& sale : _store->unfinished()) {
        // The product id is compared first, so receipts of other products are not parsed. Without
        // a match nothing is confirmed and the sale keeps waiting.
        if (sale.id == productId && signedData(sale).at("json").text() == transaction) {
            _store->confirm(sale.transactionId);
            return;
        }
    }
}

void StoreKitBridge::triggerUnfinishedTransactions() {
    if (!_isAvailable) {
        return;
    }
    for (const IDeviceStore::Product& sale : _store->unfinished()) {
        // Takes the same way as a fresh purchase, so listeners of `onPurchased` must cope with a
        // sale they have seen before.
        processPurchase(sale);
    }
}

void StoreKitBridge::restore() {
    if (_isAvailable) {
        _store->restore(bind(this, [this] { onRestoreComplete(); }));
    } else {
        // Completes at once, so that a caller waiting for the event is not left hanging when there
        // is no store.
        onRestoreComplete();
    }
}

List<StoreProduct> StoreKitBridge::getAllProducts(const std::string& failure) const {
    if (!failure.empty()) {
        return {};
    }
    return _store->products().map([](const IDeviceStore::Product& listed) {
        const StoreProduct product{listed.id, listed.title, listed.formattedPrice, listed.currency, listed.price};
        service<ILog>()->Log(kLogTag, product.toString());
        return product;
    });
}

void StoreKitBridge::processPurchase(const IDeviceStore::Product& product) {
    // With no listener the receipt is not even parsed; the sale stays unconfirmed and can be
    // announced later.
    if (onPurchased) {
        const Json payload = signedData(product);
        onPurchased(payload.at("json").text(), product.id, payload.at("signature").text());
    }
}

void StoreKitBridge::onPurchaseFailed(const IDeviceStore::Product& product, const std::string& reason) {
    // The first argument is the store's transaction id here, whereas `onPurchased` passes the
    // signed data in that place.
    onError(product.transactionId, product.id, reason);
}

} // namespace tw
