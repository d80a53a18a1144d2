#include "engine/device/services/LocalServices.h"
#include "game/core/ioc/TheGame.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class StoreJourney : public Journey {
protected:
    StoreJourney() { useProfile("veteran"); }

    void press(std::string_view path) {
        tap(path);
        waitForInterface();
    }

    void openShop() {
        press("TransitionPanel/shop");
        waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    }

    void openCategory(const std::string& category) {
        press("ShopCategoriesWindow/" + category + "/_openButton");
        waitUntil([&] { return topWindowName() == "ShopWindow"; });
    }

    std::size_t count(std::string_view name) { return standin().requests(name).size(); }
};

TEST_F(StoreJourney, BuysGoldForDiamondsAndDiamondsForMoney) {
    start();
    const std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    openShop();
    openCategory("gold");
    press("gold_purse/buyButton_affordable");
    waitUntil([&] { return standin().player("wealth.gold").get<std::int64_t>() == gold + 5000; });
    EXPECT_EQ(standin().player("wealth.premium"), premium - 50);
    EXPECT_EQ(count("pack_buy"), 1U);
    EXPECT_TRUE(canTap("gold_purse/buyButton_affordable")); // input is free again

    pressBack();
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    openCategory("premium");
    service<IDeviceStore>().as<LocalDeviceStore>()->cancelNextPurchase();
    press("premium_casket/buyButton_affordable");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "ShopWindow") << "a cancel is no error";
    EXPECT_TRUE(canTap("premium_casket/buyButton_affordable"));

    press("premium_casket/buyButton_affordable");
    runSeconds(6); // the payment is checked a while after the store has sold it
    waitUntil([&] { return standin().player("wealth.premium").get<std::int64_t>() == premium - 50 + 550; });
    EXPECT_EQ(count("/social/payment/request"), 2U);
    EXPECT_EQ(count("/sale"), 1U);
    EXPECT_EQ(count("payment_check"), 1U);
}

} // namespace
} // namespace tw
