#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/server/IServerTime.h"
#include "game/store/AutobattleBuyHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/shop/ShopPresenter.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/shop/StoreScreenItemsViewModel.h"
#include "game/store/shop/cards/ChestShopItem.h"
#include "game/store/shop/cards/SubscriptionShopItem.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

class Shop : public StoreTest {
protected:
    Ref<ShopWindow> openShop(ProductCategory category) {
        StoreHelper::showStore(category);
        waitForInterface();
        return topWindow<ShopWindow>();
    }

    /// A pack of the card's own category, with what a test needs of its catalogue entry.
    static Ptr<StoreEntry> entryOf(const std::string& id, const std::string& category, int splashes = 0,
                                   const std::string& questForFree = {}) {
        const auto pack = make<Pack>();
        pack->client = make<ClientOnly>();
        pack->client->category = category;
        pack->price = make<RecompenseHelper>();
        pack->price->gold = 10;
        pack->quest_for_free = questForFree;
        for (int index = 0; index < splashes; ++index) {
            const auto splash = make<SplashData>();
            splash->image = "discount";
            splash->text = "-20%";
            splash->anchor = {0, 0};
            pack->client->splashes.push_back(splash);
        }
        const auto entry = make<StoreEntry>();
        entry->itemId = id;
        entry->wrapperRef = ProductWrapper{.id = id, .pack = pack};
        entry->isAvailableOnStart = true;
        return entry;
    }

    static int ribbonsOn(const Ref<ShopIItem>& card) {
        return card->object()->getComponentsInChildren<OfferSplash>().countIf(
            [](const Ref<OfferSplash>& splash) { return splash->object()->activeInHierarchy(); });
    }
};

TEST_F(Shop, OnlyASuccessfulPurchaseLeadsOn) {
    const Ptr<ShopPresenter> presenter = IoCHelper::instantiate<ShopPresenter>();
    const ProductWrapper purse = itemOf(makeModel()->readPacks(), "gold_purse");
    int followed = 0;
    presenter->buyElement(purse, nullptr, [&] { ++followed; });
    server().refuse("pack_buy", "sold_out");
    EXPECT_EQ(followed, 0) << "a refused ship would open the tech tree and close the shop";
    presenter->buyElement(purse, nullptr, [&] { ++followed; });
    server().answer("pack_buy", "{'+wealth.gold': 5000}");
    EXPECT_EQ(followed, 1);
}

TEST_F(Shop, ARecycledCardKeepsNoRibbonOfTheEntryBefore) {
    const Ref<ShopWindow> window = openShop(ProductCategory::gold);
    const Ref<ShopIItem> card = window->cards().front();
    card->Init(entryOf("gold_purse", "gold", 2));
    EXPECT_EQ(ribbonsOn(card), 2);
    card->Init(entryOf("gold_sack", "gold"));
    EXPECT_EQ(ribbonsOn(card), 0);
    card->Init(entryOf("gold_purse", "gold", 1));
    card->updateSplashes(nullptr); // an entry without a display block of its own
    EXPECT_EQ(ribbonsOn(card), 0);
}

TEST_F(Shop, AClaimableChestDropsTheCooldownThatWaited) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ChestShopItem> card = window->cards().front().as<ChestShopItem>();
    card->toggleClaimable(true, 0);
    card->toggleClaimable(false, service<IServerTime>()->nowTimestamp() + 3600);
    EXPECT_TRUE(card->hasDeferredCooldown());
    card->toggleClaimable(true, 0);
    EXPECT_FALSE(card->hasDeferredCooldown());
    card->setCanCooldown(true);
    EXPECT_TRUE(card->claimButton->object()->activeSelf()) << "a stale cooldown covered the claim";
}

TEST_F(Shop, AFreeClaimCanBeTriedAgainAfterARefusal) {
    server().push("quests_update", "{'quests': {'current': {'quest_daily_chest_region_1': {'status': 3}}}}");
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ShopIItem> card = window->cards().front();
    card->Init(entryOf("chest_driftwood", "heroes", 0, "quest_daily_chest_region_1"));
    waitForInterface();
    ASSERT_TRUE(card->claimButton->object()->activeInHierarchy());
    tap(card->claimButton->object());
    EXPECT_FALSE(card->claimButton->interactable());
    server().refuse("quest_claim_rewards", "not_finished");
    EXPECT_TRUE(card->claimButton->interactable());
}

TEST_F(Shop, AGiftCardBoundAgainAsASubscriptionShowsAndStopsFollowingTheQuests) {
    const Ref<ShopWindow> window = openShop(ProductCategory::prem_subscription);
    const Ref<SubscriptionShopItem> card = window->cards().front().as<SubscriptionShopItem>();
    const Ptr<StoreEntry> subscription = card->entry();
    const auto ribbon = [&] { return card->object()->findDescendant("_ribbonText")->getComponent<Text>()->text(); };
    card->Init(entryOf("share_mate", "prem_subscription", 0, "ach_chests_1"));
    EXPECT_FALSE(card->object()->activeSelf()); // a gift without its quest is hidden
    EXPECT_EQ(ribbon(), "Free");
    card->Init(subscription);
    EXPECT_TRUE(card->object()->activeSelf());
    EXPECT_TRUE(ribbon() == "Active" || ribbon() == "30 days") << "the ribbon says " << ribbon();
    server().push("quests_update", "{'quests': {'current': {'ach_chests_2': {'status': 2}}}}");
    EXPECT_TRUE(card->object()->activeSelf());
}

TEST_F(Shop, AnAutoBattleTicketShortageOffersTheFirstTicketPack) {
    AutobattleBuyHelper::showDialog();
    waitForInterface();
    const Ref<SimpleWarningWindow> box = topWindow<SimpleWarningWindow>();
    EXPECT_TRUE(showsText("Buy 10 more?")) << "the pack's tickets stand in the text";
    box->okHandle();
    EXPECT_EQ(server().requests("pack_buy").count(), 1);
    EXPECT_EQ(server().requests("pack_buy").front()["id"].text(), "tickets_few");
}

TEST_F(Shop, CardsComeByCategoryGroupThenOrderThenShownIdAndOnlyTheIdTurnsRound) {
    const auto item = [](const std::string& id, const std::string& category, int order,
                         const std::string& imitate = {}) {
        const auto pack = make<Pack>();
        pack->client = make<ClientOnly>();
        pack->client->category = category;
        pack->client->order = order;
        pack->client->imitate = imitate;
        return ProductWrapper{.id = id, .pack = pack};
    };
    const List<std::string> ship = {"ship", "tech_points"};
    const struct {
        ProductWrapper one, two;
        bool descending;
        bool oneFirst;
    } cases[] = {
        {item("b", "heroes", 1), item("a", "heroes", 2), false, true},
        {item("b", "heroes", 1), item("a", "heroes", 2), true, true},
        {item("a", "heroes", 1), item("b", "heroes", 1), false, true},
        {item("a", "heroes", 1), item("b", "heroes", 1), true, false},
        {item("z", "heroes", 1, "a"), item("b", "heroes", 1), false, true},
        {item("ship_brig", "ship", 9), item("planks", "tech_points", 0), true, true},
    };
    for (const auto& [one, two, descending, oneFirst] : cases) {
        const List<std::string> categories = one.client()->category == "heroes" ? List<std::string>{"heroes"} : ship;
        const int order = StoreScreenItemsViewModel::compareById(one, two, categories, descending);
        EXPECT_EQ(order < 0, oneFirst) << one.id << " against " << two.id << (descending ? ", descending" : "");
    }

    StoreScreenItemsViewModel model({item("a", "heroes", 1), item("b", "Heroes", 1)});
    model.setCategory({"heroes"}, false);
    EXPECT_EQ(model.count(), 1) << "a category differs in its letters' case";
    model.Dispose();
}

} // namespace
} // namespace tw
