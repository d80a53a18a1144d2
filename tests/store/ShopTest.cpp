/*
 * Checks what the shop shows and sends: its windows, its front page, the cards and the model that
 * sorts and filters them. A test usually sets the player's state by a push from the test server,
 * opens a window through StoreHelper, lets the interface settle, and then reads named nodes or
 * presses buttons. Cards are recycled in the shop, so many tests take one live card and bind it
 * with Init to several entries in turn, to see that nothing of an earlier entry stays. A request
 * stays open until the test answers, refuses or outwaits it, so what is locked in between can be
 * checked. The last tests need no window and work on the list model alone.
 */
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/clan/GOClan.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"
#include "game/server/IServerTime.h"
#include "game/store/AutobattleBuyHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/shop/ShopCategoriesWindow.h"
#include "game/store/shop/ShopCategory.h"
#include "game/store/shop/ShopPresenter.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/shop/StoreScreenItemsViewModel.h"
#include "game/store/shop/cards/ChestShopItem.h"
#include "game/store/shop/cards/ClanShopItem.h"
#include "game/store/shop/cards/OfferShopItem.h"
#include "game/store/shop/cards/SubscriptionShopItem.h"
#include "store/StoreTest.h"
#include <cmath>

namespace tw {
namespace {

// Adds to the store fixture the means to work on a real card of an opened shop while its entry is
// made by hand, so a test controls just the catalogue fields that it is about.
class Shop : public StoreTest {
protected:
    // The window is looked up only once the interface has settled, as showStore does not hand it
    // back. The test of the unreachable store calls showStore itself, because there a message
    // stands on top and no shop window exists.
    Ref<ShopWindow> openShop(ProductCategory category) {
        StoreHelper::showStore(category);
        waitForInterface();
        return topWindow<ShopWindow>();
    }

    /// A pack of the card's own category, with what a test needs of its catalogue entry.
    static Ptr<StoreEntry> entryOf(const std::string& id, const std::string& category, int splashes = 0,
                                   const std::string& questForFree = {}) {
        // Two entries made here with the same category, splashes and quest differ in nothing but
        // their id. Where a card treats them differently, as with a chest and a pack of chests,
        // the difference can come from the id alone.
        const auto pack = make<Pack>();
        pack->client = make<ClientOnly>();
        pack->client->category = category;
        pack->price = make<RecompenseHelper>();
        pack->price->gold = 10;
        pack->quest_for_free = questForFree;
        // The splashes are all alike, since the tests count ribbons and do not tell them apart.
        // With the default of 0 the list stays empty, which is the case that must clear a recycled
        // card.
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

    // Counts the ribbons that can be seen, not those that exist: a ribbon object that the card
    // keeps but has switched off counts as none. The card itself must be active too, or the count
    // is 0 whatever it holds.
    static int ribbonsOn(const Ref<ShopIItem>& card) {
        return card->object()->getComponentsInChildren<OfferSplash>().countIf(
            [](const Ref<OfferSplash>& splash) { return splash->object()->activeInHierarchy(); });
    }
};

TEST_F(Shop, OnlyASuccessfulPurchaseLeadsOn) {
    const Ptr<ShopPresenter> presenter = IoCHelper::instantiate<ShopPresenter>();
    const ProductWrapper purse = itemOf(makeModel()->readPacks(), "gold_purse");
    // Both purchases raise the same counter, so the final 1 also shows that the refused purchase
    // did not run its callback late, when the second answer came.
    int followed = 0;
    presenter->buyElement(purse, nullptr, [&] { ++followed; });
    server().refuse("pack_buy", "sold_out");
    EXPECT_EQ(followed, 0) << "a refused ship would open the tech tree and close the shop";
    presenter->buyElement(purse, nullptr, [&] { ++followed; });
    server().answer("pack_buy", "{'+wealth.gold': 5000}");
    EXPECT_EQ(followed, 1);
}

// Without the device's store a real-money category opens no window, and its opening leaves nothing behind that a
// later change of ship would wake: that would close the next shop and tell of the store again.
TEST_F(Shop, AnUnreachableDeviceStoreOpensNoShopAndLeavesNothingListening) {
    // The bridge stays unavailable to the end of this test. The gold shop further down opens all
    // the same, as its goods are not paid for through the device's store.
    _bridge->available = false;
    StoreHelper::showStore(ProductCategory::premium);
    waitForInterface();
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_TRUE(showsText("The store cannot be reached right now."));
    // The message is the top window at this point, so the name of the top window alone would not
    // reveal a shop opened beneath it. The list of all shop windows does.
    EXPECT_TRUE(gui()->getAllWindows<ShopWindow>().empty());
    topWindow<MessageBoxWindow>()->close(true, false);
    waitForInterface();

    const Ref<ShopWindow> gold = openShop(ProductCategory::gold);
    // This is the event that a change of ship raises. Anything that the failed opening had left
    // listening would act on it now, closing the gold shop or putting the message on top again,
    // and the three checks below would catch either.
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::TechTreeChanges);
    waitForInterface();
    ASSERT_EQ(gui()->getAllWindows<ShopWindow>().count(), 1);
    EXPECT_EQ(topWindow<ShopWindow>()->category, ProductCategory::gold);
    EXPECT_EQ(topWindowName(), "ShopWindow") << "the failed opening woke again";
}

// The ship shop follows the ship the player sails: a change of ship opens it anew without that ship, and once the
// shop is closed a change opens nothing.
TEST_F(Shop, AChangeOfShipReopensTheShipShopWithoutTheShipSailed) {
    service<ITechTreeModel>(); // it tells of the change
    // Inactive cards are left out, because a card that is switched off still has an item id and
    // would otherwise count as offered.
    const auto offered = [](const Ref<ShopWindow>& window) {
        return window->cards()
            .filter([](const Ref<ShopIItem>& card) { return card->object()->activeSelf(); })
            .map([](const Ref<ShopIItem>& card) { return card->itemId(); });
    };
    const Ref<ShopWindow> first = openShop(ProductCategory::ship);
    ASSERT_TRUE(offered(first).contains("ship_brig"));
    server().push("sync", "{'tech_tree.ident': 'ship_brig'}");
    waitForInterface();
    // The reference was taken before the change and must now be empty: the old window is gone, not
    // merely covered by the new one.
    EXPECT_FALSE(first);
    const List<Ref<ShopWindow>> reopened = gui()->getAllWindows<ShopWindow>();
    ASSERT_EQ(reopened.count(), 1);
    EXPECT_EQ(reopened.front()->category, ProductCategory::ship);
    EXPECT_FALSE(offered(reopened.front()).contains("ship_brig"));
    EXPECT_TRUE(offered(reopened.front()).contains("ship_frigate"));

    reopened.front()->close(true, false);
    waitForInterface();
    // The ship pushed here is another than the one already sailed, so this is a real change again.
    // Repeating ship_brig would prove nothing about a shop that is closed.
    server().push("sync", "{'tech_tree.ident': 'ship_frigate'}");
    waitForInterface();
    EXPECT_TRUE(gui()->getAllWindows<ShopWindow>().empty());
}

TEST_F(Shop, ARecycledCardKeepsNoRibbonOfTheEntryBefore) {
    const Ref<ShopWindow> window = openShop(ProductCategory::gold);
    const Ref<ShopIItem> card = window->cards().front();
    card->Init(entryOf("gold_purse", "gold", 2));
    EXPECT_EQ(ribbonsOn(card), 2);
    card->Init(entryOf("gold_sack", "gold"));
    EXPECT_EQ(ribbonsOn(card), 0);
    // One ribbon is put back first, so that the 0 after the next call can come only from
    // updateSplashes(nullptr) and not from the binding before it.
    card->Init(entryOf("gold_purse", "gold", 1));
    card->updateSplashes(nullptr); // an entry without a display block of its own
    EXPECT_EQ(ribbonsOn(card), 0);
}

TEST_F(Shop, AClaimableChestDropsTheCooldownThatWaited) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ChestShopItem> card = window->cards().front().as<ChestShopItem>();
    card->toggleClaimable(true, 0);
    // The cooldown ends an hour from now, but the card may not show one yet, so it is put off
    // until setCanCooldown(true).
    card->toggleClaimable(false, service<IServerTime>()->nowTimestamp() + 3600);
    EXPECT_TRUE(card->hasDeferredCooldown());
    // Becoming claimable has to discard the waiting cooldown. If it were kept, the call to
    // setCanCooldown below would bring it out and hide a claim button that should be there.
    card->toggleClaimable(true, 0);
    EXPECT_FALSE(card->hasDeferredCooldown());
    card->setCanCooldown(true);
    EXPECT_TRUE(card->claimButton->object()->activeSelf()) << "a stale cooldown covered the claim";
}

TEST_F(Shop, TheFreeChestsRibbonSpeaksThePlayersLanguage) {
    // The language is set before the window opens, so that the card's texts are made in it from
    // the start.
    service<ILocalization>()->setLocale("ja_JP", false, true);
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ChestShopItem> card = window->cards().front().as<ChestShopItem>();
    card->toggleClaimable(true, 0);
    const List<Ref<OfferSplash>> ribbons = card->object()->getComponentsInChildren<OfferSplash>();
    // Exactly one ribbon is required before the first is read: an empty list would have no element
    // 0, and a second ribbon would leave open which of them speaks for the free chest.
    ASSERT_EQ(ribbons.count(), 1);
    EXPECT_EQ(ribbons[0]->object()->getComponentInChildren<Text>()->shownText(), "無料！");
}

TEST_F(Shop, AFreeClaimCanBeTriedAgainAfterARefusal) {
    // The quest has to be in the player's data before the card is bound: the entry names it as the
    // quest that makes the chest free, and the claim button is shown on its account.
    server().push("quests_update", "{'quests': {'current': {'quest_daily_chest_region_1': {'status': 3}}}}");
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ShopIItem> card = window->cards().front();
    card->Init(entryOf("chest_driftwood", "heroes", 0, "quest_daily_chest_region_1"));
    waitForInterface();
    ASSERT_TRUE(card->claimButton->object()->activeInHierarchy());
    tap(card->claimButton->object());
    // The button is locked from the tap until the server's word, so one claim cannot be sent
    // twice. The refusal must unlock it, or the chest could not be claimed until the card was
    // bound again.
    EXPECT_FALSE(card->claimButton->interactable());
    server().refuse("quest_claim_rewards", "not_finished");
    EXPECT_TRUE(card->claimButton->interactable());
}

TEST_F(Shop, AGiftCardBoundAgainAsASubscriptionShowsAndStopsFollowingTheQuests) {
    const Ref<ShopWindow> window = openShop(ProductCategory::prem_subscription);
    const Ref<SubscriptionShopItem> card = window->cards().front().as<SubscriptionShopItem>();
    // The card's own entry is kept before the gift replaces it, since the card is bound back to it
    // later and Init leaves no other way to reach it.
    const Ptr<StoreEntry> subscription = card->entry();
    const auto ribbon = [&] { return card->object()->findDescendant("_ribbonText")->getComponent<Text>()->text(); };
    card->Init(entryOf("share_mate", "prem_subscription", 0, "ach_chests_1"));
    EXPECT_FALSE(card->object()->activeSelf()); // a gift without its quest is hidden
    EXPECT_EQ(ribbon(), "Free");
    card->Init(subscription);
    EXPECT_TRUE(card->object()->activeSelf());
    EXPECT_TRUE(ribbon() == "Active" || ribbon() == "30 days") << "the ribbon says " << ribbon();
    // The quest pushed is not the gift's own. A card that still followed the quests would refresh
    // on this push, find that ach_chests_1 is still missing and hide itself, although it now shows
    // a subscription.
    server().push("quests_update", "{'quests': {'current': {'ach_chests_2': {'status': 2}}}}");
    EXPECT_TRUE(card->object()->activeSelf());
}

TEST_F(Shop, ASubscriptionsRewardsAreClaimedOnceHoweverOftenTheButtonIsPressed) {
    const std::string now = std::to_string(service<IServerTime>()->nowTimestamp());
    // The end of the subscription is written by adding a zero to the digits of the present time,
    // which makes it ten times as large: 1700000000 becomes 17000000000. The subscription
    // therefore cannot run out during the test, and its 40 diamonds wait to be claimed.
    server().push("sync", "{'subscriptions.active.tide_chest': {'option': 'monthly', 'status': 'active', 'rewards': "
                          "[['premium', 40]], 'last_accure': " +
                              now + ", 'expired_at': " + now + "0}}");
    // Real-money goods carry the price that the device's store gives, so all products of the
    // catalogue are asked for before the premium shop opens. The callback is left empty because
    // the test needs only the result.
    StringMap<bool> products;
    for (const std::string& id : service<IStoreConfigReader>()->getConfig()->items.keys()) {
        products.set(id, false);
    }
    service<IStoreBinding>()->fetchProducts(products, {});
    const Ref<ShopWindow> window = openShop(ProductCategory::premium);
    // The card is found by its visible claim button and not by its place in the window. The button
    // is tested for null first, as a card need not have one.
    const Ref<ShopIItem> card = window->cards().find(
        [](const Ref<ShopIItem>& shown) { return shown->claimButton && shown->claimButton->object()->activeSelf(); });
    ASSERT_TRUE(card) << "no subscription shows its rewards to claim";
    const auto shownBox = [&](const char* label) {
        return shownBoxOf(*card->object()->findDescendant(label)->getComponent<Text>());
    };
    EXPECT_FALSE(shownBox("_timerText").overlaps(shownBox("_subscriptionReady")))
        << "the days to the renewal are drawn through the share that waits";
    // The path is kept as text and looked up at each tap, so the taps go through the interface as
    // the player's would. The second tap follows with nothing awaited in between and must send no
    // second request.
    const std::string button = card->claimButton->object()->path();
    tap(button);
    tap(button);
    EXPECT_EQ(server().requests("subscription_claim").count(), 1);
    server().refuse("subscription_claim", "internal_error");
    tolerateErrors("internal_error");
    waitForInterface();
    EXPECT_TRUE(showsText("That did not go through. Try again.")) << "a refusal is told";
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    EXPECT_TRUE(card->claimButton->interactable()) << "after a refusal it could never be claimed again";

    // An answer that the server loses is given up, and the button comes back with the way back.
    tolerateErrors("given up");
    tap(button);
    EXPECT_FALSE(card->claimButton->interactable());
    // Nothing answers this claim. After 31 seconds, given in milliseconds, the wait for the server
    // is over and the request is dropped, which must free the button just as a refusal does.
    advance(31000);
    EXPECT_TRUE(card->claimButton->interactable()) << "a lost answer held the claim for good";
}

// The subscription's card in each state it can be in: for sale, running with the next share a day off, running out.
TEST_F(Shop, ASubscriptionsCardShowsWhatItsStateAllows) {
    StringMap<bool> products;
    for (const std::string& id : service<IStoreConfigReader>()->getConfig()->items.keys()) {
        products.set(id, false);
    }
    service<IStoreBinding>()->fetchProducts(products, {});
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    struct Case {
        const char* name;
        std::string subscription; // none: not subscribed
        bool subscribe;
        bool cooldown;
        std::string shown; // in the panel or the countdown
    };
    // The text is left open on purpose: it has no closing brace, and each case below adds its own
    // end time and closes the object.
    const std::string running = "{'option': 'monthly', 'status': 'active', 'last_accure': " + std::to_string(now);
    // The unsubscribed case has to come first, because nothing takes a pushed subscription away
    // again. The other two replace it with a new end: 5 * 86400 is five days ahead and shows the
    // time to the renewal, while 3600 is an hour, less than a day, and shows the last-day text.
    const List<Case> cases = {
        {"for sale", "", true, false, "Over 30 days"},
        {"running", running + ", 'expired_at': " + std::to_string(now + 5 * 86400) + "}", false, true, "Renews in"},
        {"last day", running + ", 'expired_at': " + std::to_string(now + 3600) + "}", false, true,
         "Waiting for renewal"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (!each.subscription.empty()) {
            server().push("sync", "{'subscriptions.active.tide_chest': " + each.subscription + "}");
        }
        const Ref<ShopWindow> window = openShop(ProductCategory::premium);
        const Ref<ShopIItem> card = window->cards().find(
            [](const Ref<ShopIItem>& shown) { return shown->object()->name() == "tide_chest_monthly"; });
        ASSERT_TRUE(card);
        const auto shows = [&](const char* part) { return card->object()->findDescendant(part)->activeInHierarchy(); };
        // Exactly one of the two buttons is expected in each case: the subscribe button when
        // nothing runs, the cooldown button when a share was credited just now and the next is
        // still to come.
        EXPECT_EQ(shows("buySubscribtionButton"), each.subscribe);
        EXPECT_EQ(shows("cooldownButton"), each.cooldown);
        EXPECT_FALSE(shows("BuyGroup")) << "a subscription is bought with its own button";
        EXPECT_TRUE(showsText(each.shown));
        if (each.subscribe) {
            EXPECT_NE(textAt(card->object()->path() + "/buySubscribtionButtonText").find("$2.50"), std::string::npos);
            // Thirty days of 40 diamonds.
            EXPECT_EQ(textAt(card->object()->path() + "/_subscriptionRewards"), GUIUtils::formatNumber(1200));
        }
        // The window is closed before the next push, so each state is read from a shop opened anew
        // and not from a card updated in place.
        window->close(true, false);
        waitForInterface();
    }
}

TEST_F(Shop, AnOfferBoughtAlreadyStaysOnTheFrontPageSoldOut) {
    StringMap<bool> products;
    for (const std::string& id : service<IStoreConfigReader>()->getConfig()->items.keys()) {
        products.set(id, false);
    }
    service<IStoreBinding>()->fetchProducts(products, {});
    // The same offer is pushed twice and only is_buyed changes, so the buy button can differ for
    // no other reason.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "for sale");
        // The start is the present moment and the offer lasts 3600 seconds, so an hour is left
        // when the page opens. An offer whose time was up could be missing for that reason, and
        // the test would say nothing about a bought one.
        const std::string started = std::to_string(service<IServerTime>()->nowTimestamp());
        server().push("sync", std::string("{'service_options': {'client_extra': {'store_show_offer': true}}, ") +
                                  "'offers': {'current': {'offer_salvage': {'id': 'offer_salvage', 'ident': "
                                  "'salvage', 'product_id': 'tidewell.offer_salvage.5', 'duration': 3600, "
                                  "'started_at': " +
                                  started + ", 'is_buyed': " + (bought ? "true" : "false") +
                                  ", 'client': {'picture': 'chest', 'title_loc': 'offer/start_chest/title'}}}}}");
        StoreHelper::showAnyCategoryStore();
        waitForInterface();
        const Ref<ShopIItem> card = objectAt("ShopCategoriesWindow")->getComponentInChildren<OfferShopItem>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->buyButton->object()->activeInHierarchy(), !bought)
            << "a second sale of an offer bought once would be refused";
        topWindow<ShopCategoriesWindow>()->close(true, false);
        waitForInterface();
    }
}

// The front page's tiles, in their order; a tile opens its category once, however quickly it is pressed twice.
TEST_F(Shop, TheFrontPageHasSixTilesInOrderAndATileOpensItsShopOnce) {
    StoreHelper::showAnyCategoryStore();
    waitForInterface();
    List<std::string> tiles;
    for (const Ref<ShopCategory>& tile : objectAt("ShopCategoriesWindow")->getComponentsInChildren<ShopCategory>()) {
        // The page may hold tiles that are switched off; only those that the player sees count
        // towards the six. The order of the list is the order of the children on the page.
        if (tile->object()->activeSelf()) {
            tiles.push_back(enumName(tile->category()));
        }
    }
    EXPECT_EQ(tiles, (List<std::string>{"heroes", "premium", "prem_subscription", "gold", "ship", "cash_back"}));
    const Ref<Button> open = objectAt("ShopCategoriesWindow/gold/_openButton")->getComponent<Button>();
    // The handler is called twice with no wait between, so the second press arrives before the
    // first has had time to open its window.
    open->onClick();
    open->onClick();
    waitForInterface();
    // The windows are counted in the scene itself and after the interface has settled, so a second
    // shop would be found even if it lay hidden under the first.
    EXPECT_EQ(SceneObject::findAllOfType<ShopWindow>().count(), 1);
}

TEST_F(Shop, ARefusedCashBackClaimCanBeTriedAgain) {
    // The quest and the stash with its 7 gold give the cash-back tile something to claim. They are
    // pushed before the page opens, so the tile finds them when it is set up.
    server().push("sync", "{'quests.current.quest_cashback': {}, 'stash.by_name': {'buff_stash_gold': [['gold', 7]]}}");
    StoreHelper::showAnyCategoryStore();
    waitForInterface();
    // The tile stands beyond the screen's edge: pressed where it is.
    const auto press = [&] { objectAt("ShopCategoriesWindow/cash_back/_claimBtn")->getComponent<Button>()->onClick(); };
    press();
    tolerateErrors("cooling_down");
    server().refuse("quest_claim_rewards", "cooling_down");
    waitForInterface();
    press();
    // The requests are not cleared in between: one is the claim that was refused, the other the
    // one pressed after it. A tile still locked would leave the count at 1.
    EXPECT_EQ(server().requests("quest_claim_rewards").count(), 2) << "the tile could not be claimed again";
}

TEST_F(Shop, ADragAcrossAShareDescriptionTurnsTheCardsAndOneAlongItDoesNot) {
    const Ref<ShopWindow> window = openShop(ProductCategory::prem_subscription);
    const Ref<SubscriptionShopItem> card = window->cards().front().as<SubscriptionShopItem>();
    const Ref<SceneObject> description = card->object()->findDescendant("scrollRect");
    const auto cardX = [&] { return card->object()->transform()->position().x; };
    const float before = cardX();
    const Vec2 from = pointOn(description);
    // The first drag moves 60 units along the description and only 10 across it, so the
    // description takes it. The second moves 300 across and 10 along, so it must pass through to
    // the row of cards.
    dragBetween(from, from + Vec2{10, -60}, 0.2f, 0.5f);
    // Two seconds pass so that any glide of the cards has ended before they are measured. The card
    // may then be off by no more than 1 unit, against the more than 100 asked of the drag across.
    runSeconds(2);
    EXPECT_NEAR(cardX(), before, 1) << "an upward drag belongs to the description";
    dragBetween(from, from + Vec2{-300, 10}, 0.2f, 0.5f);
    EXPECT_LT(cardX(), before - 100) << "the description swallowed a drag across it";
}

TEST_F(Shop, APackOfChestsSaysWhatItHoldsWhereAChestNamesItsDropsAndARebindRestoresTheChest) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ChestShopItem> card = window->cards().front().as<ChestShopItem>();
    const Ref<SceneObject> picture = card->object()->find("_image");
    // The size is copied before the first binding. It is compared exactly at the end, so a card
    // that enlarged its picture for the pack must set it back, not just shrink it roughly.
    const Vec2 chestPicture = RectTransform::of(picture)->sizeDelta();
    const auto shown = [&](std::string_view path) { return card->object()->find(path)->activeSelf(); };
    tolerateErrors("chest_brass_pack_01"); // the catalogue sells no such pack: it has no texts and no picture
    card->Init(entryOf("chest_brass_pack_01", "heroes"));
    EXPECT_TRUE(shown("_descriptionContainer"));
    EXPECT_FALSE(shown("_chancesContainer/Title"));
    EXPECT_FALSE(shown("_glowImage"));
    EXPECT_GT(RectTransform::of(picture)->sizeDelta().y, chestPicture.y) << "a pack shows its picture larger";
    // The same card goes back to a single chest. Each of the four things that the pack changed is
    // checked again, because a recycled card that sets them only for packs would keep the pack's
    // look.
    card->Init(entryOf("chest_brass", "heroes"));
    EXPECT_FALSE(shown("_descriptionContainer"));
    EXPECT_TRUE(shown("_chancesContainer/Title"));
    EXPECT_TRUE(shown("_glowImage"));
    EXPECT_EQ(RectTransform::of(picture)->sizeDelta(), chestPicture);
}

TEST_F(Shop, AChestThatNamesNoDropsSaysWhatItHoldsUnderNoEmptyHeading) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    // This test uses the card that the catalogue itself fills, not an entry made by hand, because
    // it reads the description text that belongs to this chest.
    const Ref<ShopIItem> card =
        window->cards().find([](const Ref<ShopIItem>& each) { return each->entry()->itemId == "chest_figurehead"; });
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->object()->find("_chancesContainer/Title")->activeSelf());
    EXPECT_TRUE(card->object()->find("_descriptionContainer")->activeSelf());
    EXPECT_THAT(card->object()->find("_descriptionContainer/_descriptionText")->getComponent<Text>()->shownText(),
                testing::HasSubstr("figurehead"));
}

// A card w columns wide spans the gaps between them too, rounded up to a whole unit.
TEST_F(Shop, ACardSpansItsColumnsAndTheGapsBetweenThem) {
    const Ref<ShopWindow> window = openShop(ProductCategory::gold);
    const Ref<ShopIItem> card = window->cards().front();
    // Binds the same card again with another width and gap and reads the width that it asks of its
    // layout. Both values must be set before Init, which works the width out.
    const auto widthFor = [&](float columns, float spacing) {
        const Ptr<StoreEntry> entry = entryOf("gold_purse", "gold");
        entry->wrapper().client()->width_multi = columns;
        entry->layoutSpacing = spacing;
        card->Init(entry);
        return card->getComponent<LayoutElement>()->preferredWidth();
    };
    const float single = widthFor(1, 20);
    // The width is the columns times a single card, plus the gap times the columns less one,
    // rounded up. The single width is measured, not written down: were it 200, 1.5 columns with a
    // gap of 15 would give 300 + 7.5, so 308. One column spans no gap, which leaves the single
    // width.
    const struct {
        float columns;
        float spacing;
        float width;
    } cases[] = {{1, 20, single}, {2, 20, 2 * single + 20}, {1.5f, 15, std::ceil(1.5f * single + 7.5f)}};
    for (const auto& each : cases) {
        EXPECT_EQ(widthFor(each.columns, each.spacing), each.width) << each.columns << " columns";
    }
}

// The countdown: none for no stop, the last-day text once less than a day is left or when the stop has passed, and
// the time left otherwise, in hours or in days begun: 30 days bought read 30 until a whole day has gone.
TEST_F(Shop, ACardsCountdownShowsTheTimeLeftOrItsLastDayText) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ShopIItem> card = window->cards().front();
    const Ref<Text> timer = card->object()->find("_timerText")->getComponent<Text>();
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    constexpr std::int64_t kDay = 24 * 3600;
    card->setTimerData(0, "in {0}", "last day", true);
    EXPECT_FALSE(timer->object()->activeSelf());

    // The time left as the countdown counts it, from the server's clock to the stop.
    const auto left = [](std::int64_t stop) { return DateTime::fromUnixSeconds(stop) - service<IServerTime>()->now(); };
    // The space after the number belongs to the text that the card shows in days, so it is part of
    // what is compared.
    const auto inDays = [](int days) { return [days](std::int64_t) { return format("in {0} ", days); }; };
    const auto inHours = [&](std::int64_t stop) { return "in " + TimeFormatter::formatTimeLong(left(stop)); };
    // Days are rounded up: 30 days less 10 seconds still reads 30, 2 days and 5 seconds reads 3,
    // and exactly 2 days reads 2. With an hour left the last-day text takes over, but only if
    // there is one: an empty text gives 1 day. With showDays off, the same hour is shown as a time
    // even though a last-day text was given.
    const struct {
        std::int64_t left;
        bool showDays;
        std::string lastDay;
        std::function<std::string(std::int64_t)> shown;
    } cases[] = {
        {-10, true, "last day", [](std::int64_t) { return std::string("last day"); }},
        {3600, true, "last day", [](std::int64_t) { return std::string("last day"); }},
        {30 * kDay, true, "last day", inDays(30)},
        {30 * kDay - 10, true, "last day", inDays(30)},
        {2 * kDay + 5, true, "last day", inDays(3)},
        {2 * kDay, true, "last day", inDays(2)},
        {3600, true, "", inDays(1)},
        {3600, false, "last day", inHours},
    };
    for (const auto& each : cases) {
        card->setTimerData(now + each.left, "in {0}", each.lastDay, each.showDays);
        EXPECT_TRUE(timer->object()->activeSelf());
        EXPECT_EQ(timer->text(), each.shown(now + each.left)) << each.left << " s left";
    }
}

// A rarity table in any order and case gives one row per rarity it can drop, in rarity order, each with its counts and
// its chance in capitals, and a second table leaves nothing of the first.
TEST_F(Shop, DropChanceRowsComeInRarityOrderAndReplaceThoseBefore) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ShopIItem> card = window->cards().front();
    const auto rows = [&] {
        List<std::string> shown;
        for (const Ref<SceneObject>& row : card->object()->find("_chancesContainer/_chances")->children()) {
            // Only active rows named Clone are read, so the template from which rows are made, and
            // rows switched off, do not count. Rows left from an earlier table would still be
            // active and would show up here.
            if (row->name() == "Clone" && row->activeSelf()) {
                shown.push_back(row->find("_quantity")->getComponent<Text>()->text() + " " +
                                row->find("_chance")->getComponent<Text>()->text());
            }
        }
        return shown;
    };
    // The amounts cover the odd cases: legendary has an empty list, uncommon has no entry, pirate
    // has an amount but is no rarity, and Common is written with a capital.
    const StringMap<List<int>> amounts{{"epic", {1, 1}},  {"rare", {2, 3}},   {"Common", {4, 4}},
                                       {"debug", {5, 6}}, {"pirate", {9, 9}}, {"legendary", {}}};
    // No entry and an empty list must stay apart: the first gives an empty optional and so no row
    // at all, the second gives a row that reads 0-0.
    const auto amountOf = [&](const std::string& rarity) -> std::optional<List<int>> {
        const List<int>* amount = amounts.find(rarity);
        return amount ? std::optional<List<int>>(*amount) : std::nullopt;
    };
    const StringMap<std::string> table{{"epic", "low"},      {"debug", "medium"}, {"rare", "always"},
                                       {"uncommon", "high"}, {"pirate", "high"},  {"Common", "high"},
                                       {"legendary", "low"}};
    tolerateErrors("chances/heroes/debug"); // the developers' rarity has no texts
    card->updateChances(table, amountOf, false);
    // The rarity order puts legendary before epic. The chance "always" shows no word, which leaves
    // "2-3 " with its space at the end, and "medium" is shown as FAIR.
    EXPECT_EQ(rows(), (List<std::string>{"4-4 HIGH", "2-3 ", "0-0 LOW", "1-1 LOW", "5-6 FAIR"}))
        << "an uncommon without an amount and a key that names no rarity get no row";
    // The last argument marks the table as an avatar's. The amounts are the same as before, yet no
    // count is shown, so the row starts with the space that the helper puts between the two texts.
    card->updateChances(StringMap<std::string>{{"rare", "high"}}, amountOf, true);
    EXPECT_EQ(rows(), (List<std::string>{" HIGH"})) << "an avatar's row names no count";
}

TEST_F(Shop, AClanCardShowsAHeroOutsideTheCrewABagOrNothingOfTheGoodBefore) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    // A clan card is not among the heroes shop's own cards, so it is loaded by itself and the
    // window only serves as its parent in the scene.
    const Ref<ClanShopItem> card =
        service<IGUILoader>()->load("ClanShopItem", "GUI/Widgets/Shop", window->object())->getComponent<ClanShopItem>();
    const auto good = [](const std::string& item) {
        const auto product = make<ClanStoreProduct>();
        product->price = RecompenseParser::parse(Json::parse("[['clan_points', 120]]"));
        product->item = RecompenseParser::parse(Json::parse(item));
        const auto entry = make<StoreEntry>();
        entry->itemId = "clan_good";
        entry->wrapperRef = ProductWrapper{.id = "clan_good", .clanProduct = product};
        entry->isAvailableOnStart = true;
        return entry;
    };
    const auto shown = [&](std::string_view path) { return card->object()->find(path)->activeSelf(); };
    const auto text = [&](std::string_view path) { return card->object()->find(path)->getComponent<Text>()->text(); };
    card->Init(good("[['hero_exp', 'pip', 20]]")); // the player has no heroes at all
    EXPECT_TRUE(shown("_heroPortrait"));
    EXPECT_EQ(card->object()->find("_heroPortrait")->getComponent<HeroPortraitExtension>()->id(), "pip");
    const Ptr<Sprite> back = card->object()->find("_rarityImage")->getComponent<Image>()->sprite();
    EXPECT_TRUE(back && text::contains(back->name(), "common")) << "no rarity back";
    EXPECT_EQ(text("_heroExpObj/_heroExpText"), "+20");
    EXPECT_EQ(text("_headerBack/_nameText"), "Pip Flintlock");
    card->Init(good("[['inventory', 'bag_sailor', 1]]"));
    EXPECT_FALSE(shown("_heroPortrait"));
    EXPECT_TRUE(shown("_gearBooster"));
    // An empty reward matches neither the hero nor the bag, so nothing on the card is set anew for
    // it. Both pictures must be switched off whatever the new good is, or the bag would stay.
    card->Init(good("[]"));
    EXPECT_FALSE(shown("_heroPortrait"));
    EXPECT_FALSE(shown("_gearBooster")) << "the bag of the good before stayed";
}

TEST_F(Shop, AClanCardsPictureStaysBetweenItsTitleAndItsCaption) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ClanShopItem> card =
        service<IGUILoader>()->load("ClanShopItem", "GUI/Widgets/Shop", window->object())->getComponent<ClanShopItem>();
    // Corner 2 is an upper corner and corner 0 a lower one, and y grows upwards. A picture lies
    // clear below the title when its top is no greater than the title's bottom, and clear above
    // the caption when its bottom is no less than the caption's top.
    const auto top = [&](std::string_view path) {
        return RectTransform::of(card->object()->find(path))->worldCorners()[2].y;
    };
    const auto bottom = [&](std::string_view path) {
        return RectTransform::of(card->object()->find(path))->worldCorners()[0].y;
    };
    struct Good {
        const char* item;
        List<const char*> pictures;
        const char* caption;
    };
    // A hero and a bag use different nodes for the picture and for the caption, so each good names
    // its own. The bag's tier text is listed as a picture too, since it could stick out even where
    // the bag does not.
    const Good goods[] = {
        {"[['hero_exp', 'pip', 20]]", {"_rarityImage", "_heroPortrait"}, "_heroExpObj"},
        {"[['inventory', 'bag_sailor', 1]]",
         {"_gearBooster/_closedBag", "_gearBooster/_closedBag/_tierText"},
         "_descriptionContainer"},
    };
    for (const Good& good : goods) {
        const auto product = make<ClanStoreProduct>();
        product->price = RecompenseParser::parse(Json::parse("[['clan_points', 120]]"));
        product->item = RecompenseParser::parse(Json::parse(good.item));
        const auto entry = make<StoreEntry>();
        entry->itemId = "clan_good";
        entry->wrapperRef = ProductWrapper{.id = "clan_good", .clanProduct = product};
        entry->isAvailableOnStart = true;
        card->Init(entry);
        for (const char* picture : good.pictures) {
            SCOPED_TRACE(std::string(good.item) + " " + picture);
            // The node must really be shown before it is measured: the corners of a hidden one say
            // nothing about what the player sees, and the two checks could pass for no reason.
            ASSERT_TRUE(card->object()->find(picture)->activeInHierarchy());
            EXPECT_LE(top(picture), bottom("_headerBack")) << "the picture reaches into the title's strip";
            EXPECT_GE(bottom(picture), top(good.caption)) << "the picture reaches into the caption below it";
        }
    }
}

TEST_F(Shop, AGoodTheLeagueHoldsBackIsGreyedWholeWhereAPricelessOneIsNot) {
    const Ref<ShopWindow> window = openShop(ProductCategory::heroes);
    const Ref<ClanShopItem> card =
        service<IGUILoader>()->load("ClanShopItem", "GUI/Widgets/Shop", window->object())->getComponent<ClanShopItem>();
    const auto good = [](std::optional<std::string> lockReason, const char* price) {
        const auto product = make<ClanStoreProduct>();
        product->price = RecompenseParser::parse(Json::parse(price));
        product->item = RecompenseParser::parse(Json::parse("[['inventory', 'bag_sailor', 1]]"));
        const auto entry = make<StoreEntry>();
        entry->itemId = "clan_good";
        entry->wrapperRef = ProductWrapper{.id = "clan_good", .clanProduct = product, .lockReason = lockReason};
        entry->isAvailableOnStart = true;
        return entry;
    };
    const auto grey = [&](std::string_view path) {
        const Ptr<Material>& material = card->object()->find(path)->getComponent<Image>()->material();
        // An image may have no material of its own, which counts as not grey. The shaders are
        // compared and not the materials, so a separate material with the grey shader counts as
        // well.
        return material && material->shader() == GUIConstant::Materials::grayscale()->shader();
    };
    card->Init(good("league_store_slots", "[['clan_points', 120]]"));
    EXPECT_TRUE(grey("_background"));
    EXPECT_TRUE(grey("_headerBack"));
    // The same card is bound again, so this also shows that the grey of the locked good is taken
    // off. The new good has an empty price and no lock reason, and the lack of a price alone must
    // not grey it.
    card->Init(good(std::nullopt, "[]"));
    EXPECT_FALSE(grey("_background")) << "a good that merely has no price yet looks like one for sale";
    EXPECT_FALSE(grey("_headerBack"));
}

TEST_F(Shop, AnAutoBattleTicketShortageOffersTheFirstTicketPack) {
    AutobattleBuyHelper::showDialog();
    waitForInterface();
    const Ref<SimpleWarningWindow> box = topWindow<SimpleWarningWindow>();
    EXPECT_TRUE(showsText("Buy 10 more?")) << "the pack's tickets stand in the text";
    box->okHandle();
    EXPECT_EQ(server().requests("pack_buy").count(), 1);
    EXPECT_EQ(server().requests("pack_buy").front()["id"].text(), "tickets_few");
    // A second goes by with the request unanswered, so the block has to last as long as the
    // purchase does and not merely as long as the box takes to close.
    runSeconds(1);
    EXPECT_TRUE(service<IGameEffects>()->inputBlocked()) << "the tickets could be bought again before they came";
    server().answer("pack_buy", "{'+wealth.autobattle_points': 10}");
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    // A refusal buys nothing and leaves the screen free to use.
    AutobattleBuyHelper::showDialog();
    waitForInterface();
    topWindow<SimpleWarningWindow>()->okHandle();
    tolerateErrors("sold_out");
    server().refuse("pack_buy", "sold_out");
    waitForInterface();
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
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
    // The order of this list is the order of the groups: everything in ship comes before
    // everything in tech_points.
    const List<std::string> ship = {"ship", "tech_points"};
    // A lower order comes first in both directions; only when the orders are equal does the id
    // decide, and only then does descending turn the result round. An item that imitates another
    // is sorted by that id, so z shown as a comes before b. The brig precedes the planks in spite
    // of its order of 9 against 0, because its group is listed first.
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

    // The second item's category begins with a capital, so choosing "heroes" finds one of the two.
    StoreScreenItemsViewModel model({item("a", "heroes", 1), item("b", "Heroes", 1)});
    model.setCategory({"heroes"}, false);
    EXPECT_EQ(model.count(), 1) << "a category differs in its letters' case";
    model.Dispose();
}

TEST_F(Shop, TheShipSailedAndAOneTimePackBoughtAreLeftOutAndAFlagAsksForTheListAgain) {
    const auto item = [](const std::string& id, const std::string& category, bool oneTime = false) {
        const auto pack = make<Pack>();
        pack->client = make<ClientOnly>();
        pack->client->category = category;
        pack->is_one_of = oneTime;
        return ProductWrapper{.id = id, .pack = pack};
    };
    // The flag's key ends in the id of the pack, starter, and marks that one-time pack as bought.
    // The pack named second is one-time as well but has no flag, so it must stay on offer.
    server().push("sync", "{'tech_tree.ident': 'ship_brig', 'flags': {'pack_one_of_starter': 1}}");
    StoreScreenItemsViewModel model({item("ship_brig", "ship"), item("ship_sloop", "ship"),
                                     item("starter", "heroes", true), item("second", "heroes", true),
                                     item("plain", "heroes")});
    EXPECT_EQ(model.count(), 5) << "the whole list until a category is chosen";
    EXPECT_EQ(model.getItem(0).id, "ship_brig");
    int asked = 0;
    // The handler is added before the first category is chosen, so the 0 expected below also shows
    // that setCategory raises no such event by itself.
    model.onStateChanged += [&] { ++asked; };
    model.setCategory({"ship"}, false);
    EXPECT_EQ(model.getItem(0).id, "ship_sloop");
    EXPECT_EQ(model.count(), 1);
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::GlobalFlagsChanged);
    EXPECT_EQ(asked, 0) << "no one-time item is shown";

    model.setCategory({"heroes"}, false);
    // Three items belong to heroes and the bought starter drops out. The two left have the same
    // order, so they come by id, plain before second, although they were given the other way
    // round.
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.getItem(0).id + " " + model.getItem(1).id, "plain second");
    // The unbought one-time pack is now in the list, so a change of flags could remove it and the
    // model asks once for the list to be built again.
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::GlobalFlagsChanged, std::string("x"));
    EXPECT_EQ(asked, 1);
    // The model listens to global events until it is disposed, so it has to be disposed before it
    // goes out of scope. The event sent afterwards shows that it has stopped listening.
    model.Dispose();
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::GlobalFlagsChanged);
    EXPECT_EQ(asked, 1) << "a disposed model hears nothing";
}

} // namespace
} // namespace tw
