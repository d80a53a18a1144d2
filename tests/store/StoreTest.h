/*
 * Gives the store tests a started game whose purchases end in a recording bridge instead of a
 * device's store. The fixture puts the bridge and the lobby address in place first and starts the
 * game after that, so whatever the game builds on starting already finds them. Tests then steer
 * the bridge through its public flags and read its call log.
 */
#pragma once

#include "game/core/settings/ISettings.h"
#include "game/platform/store/IStoreKitBridge.h"
#include "game/store/shop/StoreScreenModel.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// A device's store that only records; the test raises its events.
struct FakeBridge : IStoreKitBridge {
    bool inited = true;
    bool available = true;
    List<std::string> calls;
    std::string payload;

    void init(const std::string&, ProductType) override {}
    bool isInited() const override { return inited; }
    bool isAvailable() const override { return available; }
    // Answers before it returns, with the same goods at 2.50 USD for every id asked about, so
    // tests need not wait for prices.
    void fetchProductsData(const StringMap<bool>& ids, ProductsReceiver done) override {
        done(ids.keys().map([](const std::string& id) { return StoreProduct{id, "Goods", "$2.50", "USD", 2.5f}; }), "");
    }
    void purchaseProduct(const std::string& id, const std::string& data) override {
        // Purchases, upgrades and finished transactions share one log, which keeps their order;
        // payload holds the data of the latest purchase only.
        calls.push_back("buy " + id);
        payload = data;
    }
    void upgradePurchase(const std::string& from, const std::string& to) override { calls.push_back(from + ">" + to); }
    void finishTransaction(const std::string&, const std::string& id) override { calls.push_back("finish " + id); }
    void triggerUnfinishedTransactions() override {}
    void restore() override {}
};

/// A started game with the sample catalogues, a fake device's store and a lobby to pay through.
class StoreTest : public ScriptedScreenTest {
protected:
    StoreTest() {
        ioc().replace<IStoreKitBridge>(_bridge);
        const auto configuration = make<ISettings::Configuration>();
        configuration->lobbyServer = "https://lobby.test";
        service<ISettings>()->setServerConfiguration(configuration);
        startGame("{'wealth': {'gold': 2000, 'premium': 60}}");
    }

    static Ptr<StoreScreenModel> makeModel() { return IoCHelper::instantiate<StoreScreenModel>(); }

    static ProductWrapper itemOf(const List<ProductWrapper>& items, const std::string& id) {
        return items.find([&](const ProductWrapper& item) { return item.id == id; });
    }
    static List<std::string> idsOf(const List<ProductWrapper>& items) {
        return items.map([](const ProductWrapper& item) { return item.id; });
    }

    // Member initialisers run before the constructor's body, so the bridge exists by the time it
    // is registered there.
    Ptr<FakeBridge> _bridge = make<FakeBridge>();
};

} // namespace tw
