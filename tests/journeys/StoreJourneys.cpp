#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/services/LocalServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/data/store/PlayerOffers.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/store/offers/OfferPowerUpWindow.h"
#include "game/store/offers/OfferPresenter.h"
#include "game/store/offers/OffersWaiter.h"
#include "game/store/shop/ShopWindow.h"
#include "game/store/subscriptions/SubscribePromoWindow.h"
#include "game/store/vip/VIPStatusInfoWindow.h"
#include "journeys/CutRequests.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

#include <filesystem>
#include <map>
#include <set>

namespace tw {
namespace {

/// In interface units, as the screen is 1536 high.
constexpr float kSmallestText = 34;

class StoreJourney : public Journey {
protected:
    StoreJourney() { useProfile("veteran"); }

    void openShop() {
        press("TransitionPanel/shop");
        waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    }

    void openCategory(const std::string& category) {
        press("ShopCategoriesWindow/" + category + "/_openButton");
        waitUntil([&] { return topWindowName() == "ShopWindow"; });
    }

    /// The veteran's offer of one item, for sale again, opens by itself or from its icon.
    void startOnTheOneItemOffer() {
        standin().editPlayer({{"offers", {{"current", {{"offer_salvage", {{"is_buyed", false}}}}}}}});
        start();
        waitForInterface();
        if (topWindowName() != "OfferWindow") {
            press("OfferIcon/offerButton");
            waitUntil([&] { return topWindowName() == "OfferWindow"; });
        }
        waitForInterface();
    }

    void openBattlePass() {
        press("TransitionPanel/quest");
        press("quests");
        waitUntil([&] { return topWindowName() == "BattlePassWindow"; });
        waitForInterface();
    }

    std::size_t count(std::string_view name) { return standin().requests(name).size(); }

    /// The sales that the device's store still holds for the game to finish.
    static std::size_t unfinishedSales() {
        return Json::parse(Files::read(Device::dataFolder() + "/device_store.json"))["unfinished"].size();
    }

    /// What the log says of a sale whose check the server could not make, and of the document taken again after it.
    void tolerateKeptSales() {
        tolerateErrors("is checked again at the next start");
        tolerateErrors("out of step");
        tolerateErrors("non fatal server error");
    }

    /// Buys `product` from the open shop while the server cannot check its payment: the sale is kept, and the player
    /// hears that it is safe.
    void buyAKeptSale(const std::string& product) {
        standin().refuse("payment_check", "internal_error");
        press(product + "/buyButton_affordable");
        waitUntil([&] { return showsText(kKeptText); });
        dismissRefusal(kKeptText);
    }

    static constexpr char kKeptText[] = "The payment is safe";
};

// A sale that the device cannot record until it is delivered fails with a word, and the shop is free again: the card
// buys anew, and nothing was charged or paid out.
TEST_F(StoreJourney, ASaleThatTheDeviceCannotRecordEndsWithAWordAndLeavesTheShopFree) {
    tolerateErrors("There was an error 'Unknown'");
    start();
    const std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    std::filesystem::create_directories(ledger); // as a data folder that takes no file
    openShop();
    openCategory("premium");
    press("premium_casket/buyButton_affordable");
    waitUntil([&] { return showsText("The purchase did not go through."); });
    saveShot("purchase_unrecorded");
    press("MessageBoxWindow/okButton");
    waitForInterface();
    EXPECT_TRUE(canTap("premium_casket/buyButton_affordable"));
    EXPECT_EQ(count("payment_check"), 0U);

    std::filesystem::remove(ledger);
    press("premium_casket/buyButton_affordable");
    waitUntil([&] { return standin().player("wealth.premium").get<std::int64_t>() == premium + 550; });
    pressBack();
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
}

TEST_F(StoreJourney, BuysGoldForDiamondsAndDiamondsForMoney) {
    start();
    const std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    openShop();
    const Ref<Button> tile = objectAt("ShopCategoriesWindow/gold/_openButton")->getComponent<Button>();
    tile->onClick(); // two presses before the shop has come up
    tile->onClick();
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    EXPECT_EQ(gui()->getAllWindows<ShopWindow>().count(), 1) << "two quick presses open the shop once";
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
    // Until the goods come with the payment check, a while after the store has sold it, the card says that the
    // purchase is under way, and a second tap buys nothing twice.
    runSeconds(2);
    EXPECT_EQ(count("payment_check"), 0U);
    saveShot("purchase_under_way");
    EXPECT_EQ(textAt("premium_casket_locked/Button"), "BUYING…");
    // It stands where the pay button stood, as the next card's still does.
    const Rect buying = objectAt("premium_casket_locked/Button")->getComponent<RectTransform>()->screenRect();
    const Rect buy = objectAt("premium_barrel/buyButton_affordable")->getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(buying.center().y, buy.center().y, 1);
    EXPECT_NEAR(buying.height, buy.height, 1);
    tap("premium_casket_locked/Button");
    waitUntil([&] { return showsText("What you bought arrives in a few seconds."); });
    runSeconds(4);
    waitUntil([&] { return standin().player("wealth.premium").get<std::int64_t>() == premium - 50 + 550; });
    waitUntil(
        [&] { return SceneObject::findOfType<RewardBlender>() && canTap("premium_casket/buyButton_affordable"); });
    saveShot("purchase_arrived");
    EXPECT_EQ(count("/social/payment/request"), 2U);
    EXPECT_EQ(count("payment_check"), 1U);

    // The diamonds bought lift the payment track a level, which is announced back on the map.
    pressBack();
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    pressBack();
    waitUntil([&] { return topWindowName() == "VIPStatusLevelUpWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("2"));
    // The bonus's currencies are icons beside its percentage, not one gold and one diamond.
    for (const Ref<Text>& label :
         objectAt("VIPStatusLevelUpWindow/_currencyBonusPanel")->getComponentsInChildren<Text>()) {
        EXPECT_NE(label->shownText(), "1");
    }
    EXPECT_TRUE(showsText("+10%"));
    press("VIPStatusLevelUpWindow/ContinueButton");
    waitUntil([&] { return topWindowName().empty(); });
    // The new level's bonuses hold from now on, for the windows that show them and for what the stand-in pays.
    EXPECT_EQ(standin().player("vip_status.currency_coef"), 1.1);
    EXPECT_EQ(standin().player("vip_status.hero_task_bonus"), 1);
    const Ptr<GOVIPStatus> vip = service<IPlayerState>()->state()->vip_status;
    EXPECT_FLOAT_EQ(vip->bonus_data->payments->currency_bonus, 0.1F);
    EXPECT_EQ(vip->bonus_data->payments->hero_task_bonus, 1);
    const auto announced = [&] {
        int saved = 0;
        for (const standin::Request& request : standin().requests("storage_set")) {
            saved += request.body.dump().find("vip_model_init_shown") != std::string::npos ? 1 : 0;
        }
        return saved;
    };
    EXPECT_EQ(announced(), 1);
}

TEST_F(StoreJourney, APurchaseThatTheServerRefusesSaysSoAndFreesTheShop) {
    tolerateErrors("internal_error");
    start();
    const standin::Json wealth = standin().player("wealth");
    openShop();
    openCategory("gold");
    waitForInterface();
    standin().refuse("pack_buy", "internal_error");
    press("gold_purse/buyButton_affordable");
    waitUntil([&] { return showsText("The purchase did not go through."); });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    EXPECT_EQ(topWindowName(), "ShopWindow");
    EXPECT_TRUE(canTap("gold_purse/buyButton_affordable"));
    EXPECT_EQ(standin().player("wealth"), wealth);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, wealth["gold"]);
}

// An answer that tells of the sale and not of the player's changes: the game takes the document again, and shows the
// purse that the server holds, so that the next tap is judged by it.
TEST_F(StoreJourney, APurchaseAnsweredWithoutThePlayersChangesShowsThePurseTheServerHolds) {
    tolerateErrors("holds no changes of the player");
    start();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    openShop();
    openCategory("gold");
    standin().stripAnswer("pack_buy");
    press("gold_purse/buyButton_affordable");
    waitUntil([&] { return service<IPlayerState>()->state()->wealth->gold == gold + 5000; });
    const Json shown = service<IGameModel>()->playerRaw();
    EXPECT_EQ(shown["wealth"], Json::parse(standin().player("wealth").dump()));
    EXPECT_EQ(topWindowName(), "ShopWindow");
    EXPECT_TRUE(canTap("gold_purse/buyButton_affordable"));
}

TEST_F(StoreJourney, AHolidayAvatarPackShowsItsContentsAndSellsThem) {
    start();
    standin().push("flags_update", {{"flags", {{"holidays", 1}}}});
    waitUntil([] { return GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::holidays); });
    const std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    const std::int64_t techPoints = standin().player("wealth.tech_points").get<std::int64_t>();
    openShop();
    waitForInterface();
    // The pack shows its contents on its own panel, where the chest beside it shows its picture and drop chances.
    objectAt("ShopCategoriesWindow/regatta_crew_pack/_offerSubCategory");
    const List<Ref<RewardItem>> contents =
        objectAt("regatta_crew_pack/_primaryInventory")->getComponentsInChildren<RewardItem>();
    EXPECT_EQ(contents.count(), 2);
    // The panel is drawn at 0.6, and its amounts still read as the game's smallest text.
    const float windowScale = objectAt("ShopCategoriesWindow")->transform()->worldScale().x;
    for (const Ref<RewardItem>& item : contents) {
        const Ref<Text> amount = item->object()->findDescendant("_text")->getComponent<Text>();
        const float shown = amount->fittedFontSize() * amount->transform()->worldScale().x / windowScale;
        EXPECT_GE(shown, kSmallestText) << amount->text();
    }
    saveShot("HolidayPackContents");
    EXPECT_EQ(textAt("regatta_crew_pack/_descriptionText"), "Gold for the race and timber for the shipyard.");
    EXPECT_THROW(objectAt("regatta_crew_pack/_chances"), Error);
    objectAt("chest_regatta/_chances");
    EXPECT_THROW(objectAt("chest_regatta/_offerSubCategory"), Error);

    press("regatta_crew_pack/buyButton_affordable");
    waitUntil([&] { return standin().player("wealth.gold").get<std::int64_t>() == gold + 30000; });
    EXPECT_EQ(standin().player("wealth.premium"), premium - 300);
    EXPECT_EQ(standin().player("wealth.tech_points"), techPoints + 250);
}

// The crew's power passes the collection track's 35 000: with the next answer its second level comes, and its card
// bonus of 4 % stands on the shop's chests. (A level of this track is not announced in a window of its own.)
TEST_F(StoreJourney, TheCrewsPowerBringsTheCollectionTracksNextLevelAndItsCardBonus) {
    start();
    waitForInterface();
    standin().editPlayer({{"heroes", {{"total_hero_weight", 35000}}}});
    openWindowWith("_factionEventButton", "FactionEventWindow");
    waitUntil([&] { return standin().player("vip_status.collection") == 2; });
    tap("FactionEventWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });

    openShop();
    openCategory("heroes");
    waitForInterface();
    EXPECT_TRUE(showsText("+4%"));
    EXPECT_FALSE(showsText("+2%")) << "the first level's bonus is gone";
    saveShot("collection_level_card_bonus");
}

TEST_F(StoreJourney, TheVIPLevelsOpenFromTheQuestPanelAndNotFromTheRibbon) {
    start();
    waitForInterface();
    // A tap on the ribbon under the avatar is the avatar's: it opens the profile, never the VIP levels.
    const Ref<ProfileViewVIPStatus> ribbon =
        SceneObject::findActive("StatsPanel")->getComponentInChildren<ProfileViewVIPStatus>();
    ASSERT_TRUE(ribbon && ribbon->firstRibbon());
    EXPECT_THROW(objectAt("StatsPanel/_vipButton"), std::exception);
    tapAt(RectTransform::of(ribbon->firstRibbon()->object())->screenRect().center());
    waitForInterface();
    EXPECT_NE(topWindowName(), "VIPStatusInfoWindow");
    if (!topWindowName().empty()) {
        pressBack();
        waitUntil([&] { return topWindowName().empty(); });
        waitForInterface();
    }
    press("TransitionPanel/quest");
    press("TransitionPanel/vip_payments");
    waitUntil([&] { return topWindowName() == "VIPStatusInfoWindow"; });
    waitForInterface();
    // Each level wears its own emblem of the payment track, and asks for diamonds.
    List<Ptr<Sprite>> emblems;
    for (const Ref<VIPStatusInfoViewItem>& card : SceneObject::findAllOfType<VIPStatusInfoViewItem>()) {
        const Ref<SceneObject> emblem = card->object()->findDescendant("_paymentHeaderIcon");
        ASSERT_TRUE(emblem && emblem->activeInHierarchy());
        EXPECT_FALSE(card->object()->findDescendant("_collectionHeaderIcon")->activeInHierarchy());
        EXPECT_FALSE(card->object()->findDescendant("_requirementCollectionIcon")->activeSelf());
        emblems.push_back(emblem->getComponent<Image>()->sprite());
    }
    ASSERT_GE(emblems.count(), 2);
    EXPECT_TRUE(emblems.all(
        [&](const Ptr<Sprite>& emblem) { return emblem && std::count(emblems.begin(), emblems.end(), emblem) == 1; }));
    // The cards run under the whole width, but the first one starts in line with the window's panel.
    const auto leftOf = [](const Ref<SceneObject>& object) {
        return object->getComponent<RectTransform>()->worldCorners()[0].x;
    };
    const Ref<VIPStatusInfoViewItem> first = SceneObject::findAllOfType<VIPStatusInfoViewItem>().front();
    EXPECT_NEAR(leftOf(first->object()), leftOf(objectAt("VIPStatusInfoWindow/Content")), 1);
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    waitForInterface();
    EXPECT_TRUE(canTap("StatsPanel/_avatarViewContainer")) << "the avatar still opens the profile";
}

TEST_F(StoreJourney, ADiamondSubscriptionIsBoughtFromItsCardAndCountsDownToItsNextShare) {
    start();
    openShop();
    openCategory("premium");
    EXPECT_TRUE(showsText("Over 30 days"));
    // A drag across the card's description turns the shop's cards, though the description scrolls on its own.
    const auto cardX = [&] {
        return objectAt("tide_chest_monthly")->getComponent<RectTransform>()->worldCorners()[0].x;
    };
    const float before = cardX();
    drag("tide_chest_monthly/_scrollRect", {-200, 0});
    runSeconds(1);
    EXPECT_LT(cardX(), before - 100);
    press("tide_chest_monthly/buySubscribtionButton");
    // While the payment is under way, its caption stands alone in the place of the card's buttons.
    runSeconds(1);
    saveShot("subscription_under_way");
    EXPECT_EQ(textAt("tide_chest_monthly_locked/Button"), "BUYING…");
    EXPECT_FALSE(objectAt("tide_chest_monthly_locked")->findDescendant("buySubscribtionButton")->activeInHierarchy());
    runSeconds(5);
    waitUntil([&] { return standin().player("subscriptions.active.tide_chest.option") == "monthly"; });
    waitForInterface();
    EXPECT_TRUE(canTap("tide_chest_monthly/cooldownButton")) << "the next share is a day away";
    EXPECT_THROW(objectAt("tide_chest_monthly/buySubscribtionButton"), std::exception);
    EXPECT_EQ(count("payment_check"), 1U);
}

// A share that waits is claimed once: paid, the card counts down to the next one at once, and offers no second claim
// for the server to refuse.
TEST_F(StoreJourney, AClaimedSubscriptionShareTurnsItsCardToTheNextSharesCountdown) {
    const std::int64_t now = standin().now();
    standin().editPlayer({{"subscriptions",
                           {{"active",
                             {{"tide_chest",
                               {{"option", "monthly"},
                                {"status", "active"},
                                {"rewards", standin::Json::parse(R"([["premium", 40]])")},
                                {"last_accure", now},
                                {"expired_at", now + 20 * 24 * 3600}}}}}}}});
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    openShop();
    openCategory("premium");
    EXPECT_TRUE(showsText("Ready to collect"));
    press("tide_chest_monthly/claimButton");
    waitUntil([&] { return standin().player("wealth.premium") == premium + 40; });
    waitUntil([&] { return canTap("tide_chest_monthly/cooldownButton"); });
    EXPECT_FALSE(canTap("tide_chest_monthly/claimButton"));
    EXPECT_FALSE(showsText("Ready to collect"));
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->premium, premium + 40);
    EXPECT_EQ(count("subscription_claim"), 1U);
    EXPECT_TRUE(standin().refusals().empty());
}

TEST_F(StoreJourney, ARefusedOrCutPaymentChargesNothingTwiceAndFreesTheShop) {
    start();
    const standin::Json wealth = standin().player("wealth");
    openShop();
    openCategory("premium");
    standin().failWeb("/social/payment/request", 500);
    tolerateErrors("Cannot create request");
    press("premium_pouch/buyButton_affordable");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    standin().mendWeb();
    EXPECT_TRUE(canTap("premium_pouch/buyButton_affordable"));
    runSeconds(6);
    EXPECT_EQ(standin().player("wealth"), wealth);
    EXPECT_EQ(count("payment_check"), 0U);

    // The check of a sale is cut on its way back: it goes again, and pays once.
    tolerateErrors("socket reconnect");
    press("premium_pouch/buyButton_affordable");
    standin().cutAfter(standin::Service::Game, standin::Direction::ToClient, 0);
    runSeconds(6);
    waitUntil([&] { return standin().player("wealth.premium") == wealth["premium"].get<int>() + 100; });
    runSeconds(10);
    EXPECT_EQ(standin().player("wealth.premium"), wealth["premium"].get<int>() + 100);
    EXPECT_TRUE(canTap("premium_pouch/buyButton_affordable"));
}

// The card of a sale says "buying" until the payment check brings the goods. A check whose answer the server loses,
// with the connection up, is given up at the bound of a request: the player is offered the way back, the goods show as
// the server has them, paid once, and the card is for sale again.
TEST_F(StoreJourney, APaymentCheckWhoseAnswerIsLostOffersTheWayBackAndPaysOnce) {
    constexpr float kMostSeconds = 40;
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    openShop();
    openCategory("premium");
    standin().loseAnswer("payment_check");
    press("premium_pouch/buyButton_affordable");
    waitUntil([&] { return count("payment_check") == 1; });
    ASSERT_EQ(standin().player("wealth.premium"), premium + 100);
    EXPECT_FALSE(canTap("premium_pouch/buyButton_affordable"));

    comeBackAfterTheLoss(kMostSeconds);
    runSeconds(10);
    EXPECT_EQ(standin().player("wealth.premium"), premium + 100) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->premium, premium + 100);
    openShop();
    openCategory("premium");
    EXPECT_TRUE(canTap("premium_pouch/buyButton_affordable"));
}

struct RefusedCheck {
    const char* product;
    const char* refusal;
    /// The refusal comes as the one event of an answer rather than as the answer itself.
    bool amongEvents = false;
};

std::ostream& operator<<(std::ostream& out, const RefusedCheck& check) {
    return out << check.product << " refused " << check.refusal << (check.amongEvents ? " among its events" : "");
}

/// A sale for money whose payment check the server refuses. Only a refusal that judges the receipt ends the sale; after
/// any other the money is not given up: the next start checks the sale again and pays it once. Either way the game
/// shows what the server holds.
class RefusedPaymentCheck : public StoreJourney, public testing::WithParamInterface<RefusedCheck> {
protected:
    RefusedPaymentCheck() {
        tolerateErrors("refused the payment");
        tolerateErrors("is checked again at the next start");
        tolerateErrors("out of step");
        tolerateErrors("non fatal server error");
        tolerateErrors("refused a part of its answer");
    }

    std::string product() const { return GetParam().product; }
    bool judged() const { return std::string_view(GetParam().refusal).ends_with("bad_receipt"); }
    /// Only a refusal that is the answer itself ends the connection.
    bool fatal() const { return GetParam().refusal[0] == '@' && !GetParam().amongEvents; }

    void refuseTheCheck() {
        if (GetParam().amongEvents) {
            standin().refuseAmongEvents("payment_check", GetParam().refusal);
        } else {
            standin().refuse("payment_check", GetParam().refusal);
        }
    }

    void buy() {
        if (product() == "golden_pass") {
            openBattlePass();
            press("BattlePassWindow/_buyGoldenButton");
            waitUntil([&] { return topWindowName() == "SimpleBuyWindow"; });
            waitForInterface();
            press("SimpleBuyWindow/_buy");
            return;
        }
        openShop();
        openCategory("premium");
        const bool subscription = product() == "tide_chest_monthly";
        press(product() + (subscription ? "/buySubscribtionButton" : "/buyButton_affordable"));
    }

    /// What the product brings, as the stand-in holds it.
    standin::Json paid() {
        if (product() == "golden_pass") {
            return standin().player("battle_pass.vip.on");
        }
        if (product() == "tide_chest_monthly") {
            return standin().player("subscriptions.active.tide_chest");
        }
        return standin().player("wealth.premium");
    }

    std::size_t checksRun() {
        const std::vector<standin::Request> checks = standin().requests("payment_check");
        return std::count_if(checks.begin(), checks.end(), [](const auto& check) { return check.error.empty(); });
    }

    void expectWhatTheServerHolds() {
        const Json shown = service<IGameModel>()->playerRaw();
        for (const char* part : {"wealth", "battle_pass", "subscriptions"}) {
            EXPECT_EQ(shown[part], Json::parse(standin().player(part).dump())) << part;
        }
    }
};

TEST_P(RefusedPaymentCheck, EndsTheSaleOnlyWhenTheReceiptIsJudgedAndPaysItOnce) {
    start();
    const standin::Json before = paid();
    refuseTheCheck();
    buy();
    waitUntil([&] { return !standin().refusals().empty(); });
    if (fatal()) {
        // The server ends the connection, and the way back is the next start.
        tolerateErrors("Restarting");
        waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
        waitForInterface();
        tap("MessageBoxWindow/okButton");
        waitUntil([&] { return !isInGame(); });
        waitForGame();
    } else {
        // A judged receipt was charged for all the same, so the player is told where to turn.
        const char* told = judged() ? "If you were charged, write to the support desk" : "The payment is safe";
        waitUntil([&] { return showsText(told); });
        waitForInterface();
        saveShot(judged() ? "payment_refused" : "payment_kept");
        dismissRefusal(told);
        if (!judged() && product() != "golden_pass") {
            // The sale is still the device's store's: a second tap buys nothing twice, and says why.
            const bool subscription = product() == "tide_chest_monthly";
            press(product() + (subscription ? "/buySubscribtionButton" : "/buyButton_affordable"));
            dismissRefusal(told);
        }
        runSeconds(2); // the document is taken again
        EXPECT_EQ(paid(), before);
        expectWhatTheServerHolds();
        EXPECT_EQ(unfinishedSales(), judged() ? 0U : 1U) << "a sale confirmed that the server has not delivered";
        relaunch();
    }

    if (judged()) {
        runSeconds(10);
        EXPECT_EQ(checksRun(), 0U) << "a judged sale is not checked again";
        EXPECT_EQ(paid(), before);
    } else {
        waitUntil([&] { return paid() != before; });
        const standin::Json delivered = paid();
        runSeconds(10);
        relaunch();
        runSeconds(10);
        EXPECT_EQ(paid(), delivered) << "paid once";
        EXPECT_EQ(checksRun(), 1U);
        if (product() == "premium_pouch") {
            EXPECT_EQ(delivered, before.get<int>() + 100);
        }
    }
    EXPECT_EQ(unfinishedSales(), 0U);
    expectWhatTheServerHolds();
}

INSTANTIATE_TEST_SUITE_P(
    EachProductAndRefusal, RefusedPaymentCheck, testing::ValuesIn([] {
        std::vector<RefusedCheck> cases;
        for (const char* product : {"premium_pouch", "premium_barrel", "tide_chest_monthly", "golden_pass"}) {
            for (const char* refusal : {"internal_error", "unknown_command", "@internal_error", "bad_receipt"}) {
                cases.push_back({product, refusal});
            }
            cases.push_back({product, "internal_error", true});
        }
        return cases;
    }()));

// The start checks the sales that it hands over without a word, but one that its check keeps again is money paid for
// goods that are still missing: the player hears once that it is safe, however many such sales the start holds. A
// start whose checks go through delivers them all, paid once, and says nothing.
TEST_F(StoreJourney, ASaleKeptAgainAtTheNextStartIsToldOnceAStart) {
    constexpr char kStillKept[] = "The payment is still safe and kept";
    constexpr int kPouchAndBarrel = 100 + 2400;
    tolerateKeptSales();
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    openShop();
    openCategory("premium");
    for (const char* product : {"premium_pouch", "premium_barrel"}) {
        buyAKeptSale(product);
    }
    ASSERT_EQ(unfinishedSales(), 2U);

    standin().refuse("payment_check", "internal_error", 2);
    relaunch();
    waitUntil([&] { return showsText(kStillKept); });
    waitForInterface();
    saveShot("payment_still_kept");
    dismissRefusal(kStillKept);
    runSeconds(10);
    const std::vector<standin::Request> checks = standin().requests("payment_check");
    EXPECT_EQ(std::count_if(checks.begin(), checks.end(), [](const auto& check) { return !check.error.empty(); }), 4)
        << "both checks of the start were refused";
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "told once a start";
    EXPECT_EQ(unfinishedSales(), 2U);
    EXPECT_EQ(standin().player("wealth.premium"), premium);

    relaunch();
    waitUntil([&] { return unfinishedSales() == 0; });
    runSeconds(10);
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "a start whose checks go through says nothing of them";
    EXPECT_EQ(standin().player("wealth.premium"), premium + kPouchAndBarrel) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->premium, premium + kPouchAndBarrel);
}

// A start checks the sales that it hands over without a word, but the player of a kept sale was told that it arrives
// at this start: a receipt that the start's check judges bad is told, with where to turn, and the sale ends unpaid.
TEST_F(StoreJourney, AKeptSaleWhoseReceiptTheNextStartJudgesBadIsToldWithWhereToTurn) {
    constexpr char kNotAccepted[] = "The server did not accept the store's receipt";
    tolerateKeptSales();
    tolerateErrors("refused the payment");
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    openShop();
    openCategory("premium");
    buyAKeptSale("premium_casket");
    ASSERT_EQ(unfinishedSales(), 1U);

    standin().refuse("payment_check", "bad_receipt");
    relaunch();
    waitUntil([&] { return showsText(kNotAccepted); });
    waitForInterface();
    EXPECT_TRUE(showsText("support desk"));
    saveShot("payment_receipt_refused_at_start");
    dismissRefusal(kNotAccepted);
    runSeconds(10);
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "told once";
    EXPECT_EQ(unfinishedSales(), 0U);
    EXPECT_EQ(standin().player("wealth.premium"), premium);
}

// A device-store ledger cut in half holds a kept sale that the game can no longer reach: the player hears so once,
// with where to turn, the ledger is kept aside as it was, and the store sells on under order ids of its own, which the
// server pays as new orders.
TEST_F(StoreJourney, AnUnreadableLedgerIsToldOnceAndTheStoreSellsOnUnderNewOrders) {
    constexpr char kUnreadable[] = "could not read its record of purchases";
    tolerateKeptSales();
    tolerateErrors("could not read what it kept");
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    openShop();
    openCategory("premium");
    buyAKeptSale("premium_casket");
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    const std::string whole = Files::read(ledger);
    const std::string cut = whole.substr(0, whole.size() / 2);
    Files::write(ledger, cut);

    relaunch();
    waitUntil([&] { return showsText(kUnreadable); });
    waitForInterface();
    EXPECT_TRUE(showsText("support desk"));
    saveShot("device_store_unreadable");
    dismissRefusal(kUnreadable);
    std::size_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Device::dataFolder())) {
        if (entry.path().filename().string().starts_with("device_store-unreadable-")) {
            ++setAside;
            EXPECT_EQ(Files::read(entry.path().string()), cut) << "kept for support as it was";
        }
    }
    EXPECT_EQ(setAside, 1U);

    openShop();
    openCategory("premium");
    press("premium_casket/buyButton_affordable");
    waitUntil([&] { return standin().player("wealth.premium").get<int>() == premium + 550; });
    const std::vector<standin::Request> checks = standin().requests("payment_check");
    ASSERT_EQ(checks.size(), 2U);
    const auto orderOf = [](const standin::Request& check) {
        return standin::Json::parse(standin::textAt(check.body, "transaction")).value("orderId", "");
    };
    EXPECT_NE(orderOf(checks[0]), orderOf(checks[1])) << "a new sale under an order id that the server has seen";
    relaunch();
    runSeconds(10);
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "told once";
    EXPECT_EQ(unfinishedSales(), 0U);
    EXPECT_EQ(standin().player("wealth.premium"), premium + 550);
}

// An older copy of the device-store ledger comes back, as from a backup, after later sales were paid: the next sale is
// a new order all the same, which the server pays, and the purse shown is the one the server holds.
TEST_F(StoreJourney, APurchaseAfterAnOlderLedgerIsPutBackIsPaidAsANewOrder) {
    constexpr int kPouch = 100;
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    const auto buyPouch = [&](int sales) {
        press("premium_pouch/buyButton_affordable");
        waitUntil([&] { return standin().player("wealth.premium").get<int>() == premium + sales * kPouch; });
        waitUntil([&] { return takesTaps("premium_pouch/buyButton_affordable"); });
    };
    openShop();
    openCategory("premium");
    buyPouch(1);
    const std::string older = Files::read(ledger);
    buyPouch(2);
    buyPouch(3);

    Files::write(ledger, older);
    relaunch();
    openShop();
    openCategory("premium");
    buyPouch(4);
    waitUntil([&] { return service<IPlayerState>()->state()->wealth->premium == premium + 4 * kPouch; });
    runSeconds(3); // the purse counts up to it
    saveShot("purchase_after_older_ledger");
    std::set<std::string> orders;
    for (const standin::Request& check : standin().requests("payment_check")) {
        const std::string record = standin::textAt(check.body, "transaction");
        if (!record.empty()) {
            orders.insert(standin::Json::parse(record).value("orderId", ""));
        }
    }
    EXPECT_EQ(orders.size(), 4U) << "a sale under an order id that the server has paid";
    EXPECT_EQ(unfinishedSales(), 0U);
}

/// What a proxy makes of a payment check's answer for the Barrel: a refusal beside the player's counter of diamonds
/// bought, beside a quest's progress, or beside the real goods; in the first two the server itself failed.
enum class Beside { ACounter, AQuest, TheGoods };

std::ostream& operator<<(std::ostream& out, Beside beside) {
    constexpr const char* kNames[] = {"a counter", "a quest's progress", "the goods"};
    return out << "a refusal beside " << kNames[static_cast<int>(beside)];
}

class RefusalBesideAChange : public StoreJourney, public testing::WithParamInterface<Beside> {};

// None of these answers is a plain delivery: the sale is kept, the player told and the document taken again; the next
// start's check, which the server answers with nothing to deliver once it has delivered, closes it, paid once.
TEST_P(RefusalBesideAChange, KeepsTheSaleUntilTheNextStartsCheckClosesItPaidOnce) {
    constexpr int kBarrel = 2400;
    tolerateKeptSales();
    tolerateErrors("refused a part of its answer");
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    const standin::Json bought = standin().player("counters.prem_all_time");
    const int boughtBefore = bought.is_number() ? bought.get<int>() : 0;
    const Beside beside = GetParam();
    if (beside == Beside::AQuest) {
        ASSERT_TRUE(standin().player("quests.current.ach_chests_1.nodes.count").is_object());
    }
    if (beside != Beside::TheGoods) {
        standin().refuse("payment_check", "internal_error");
    }
    standin().rewriteEvents("payment_check", [=](standin::Json& events, const std::string& userId) {
        const standin::Json refusal = {{"name", "FAIL"}, {"type", "internal_error"}};
        standin::Json check = {{"name", "payment_check"}, {"users", standin::Json::object()}};
        switch (beside) {
        case Beside::ACounter:
            check["users"][userId] = {{"counters", {{"prem_all_time", boughtBefore + kBarrel}}}};
            events = standin::Json::array({refusal, check});
            break;
        case Beside::AQuest:
            check["users"][userId]["quests"]["current"]["ach_chests_1"]["nodes"]["count"]["results"]["0"]["count"] = 4;
            events = standin::Json::array({check, refusal});
            break;
        case Beside::TheGoods:
            events.push_back(refusal);
            break;
        }
    });
    openShop();
    openCategory("premium");
    press("premium_barrel/buyButton_affordable");
    waitUntil([&] { return showsText(kKeptText); });
    waitForInterface();
    saveShot("payment_kept_beside_a_change");
    dismissRefusal(kKeptText);
    runSeconds(2); // the document is taken again
    EXPECT_EQ(unfinishedSales(), 1U) << "a sale confirmed on an answer that the server refused in part";
    const int paidNow = beside == Beside::TheGoods ? kBarrel : 0;
    EXPECT_EQ(standin().player("wealth.premium"), premium + paidNow);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->premium, premium + paidNow);

    relaunch();
    waitUntil([&] { return unfinishedSales() == 0; });
    runSeconds(10);
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "a start whose check goes through says nothing of it";
    EXPECT_EQ(standin().player("wealth.premium"), premium + kBarrel) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->premium, premium + kBarrel);
}

INSTANTIATE_TEST_SUITE_P(EachChange, RefusalBesideAChange,
                         testing::Values(Beside::ACounter, Beside::AQuest, Beside::TheGoods));

TEST_F(StoreJourney, APackOfferOpensByItselfOnceAndSellsItsOptionsOneByOne) {
    // The veteran's offer has run out, and a pack of hero cards follows it a while later.
    const std::int64_t longAgo = standin().now() - 3 * 24 * 3600;
    standin().editPlayer({{"offers", {{"current", {{"offer_salvage", {{"started_at", longAgo}}}}}}}});
    start();
    standin().advance(120);
    waitUntil([&] { return topWindowName() == "OfferPackWindow"; });
    waitForInterface();
    // The best deal comes first, framed in green on its own background.
    const auto image = [&](const std::string& path) {
        return objectAt("OfferPackWindow/" + path)->getComponent<Image>();
    };
    EXPECT_NE(image("bram/_frameImage")->color(), Color::white());
    EXPECT_EQ(image("nalu/_frameImage")->color(), Color::white());
    ASSERT_TRUE(image("bram/_background")->sprite() && image("nalu/_background")->sprite());
    EXPECT_NE(image("bram/_background")->sprite(), image("nalu/_background")->sprite());
    // Behind the card stands a softened copy of the hero's figure, as large as the figure itself.
    const Ptr<Sprite> figure = Assets::find<Sprite>(GUIConstant::spritePathBundles({"HeroesViews", "bram"}));
    const Ptr<Sprite> backdrop = image("bram/_heroImage")->sprite();
    ASSERT_TRUE(figure && backdrop);
    EXPECT_NE(backdrop, figure);
    EXPECT_EQ(backdrop->size(), figure->size());
    // The card rises from the hero as the player has it to the hero the purchase makes.
    const Ptr<PlayerHero> shown =
        objectAt("OfferPackWindow/bram")->getComponentInChildren<HeroPortrait>()->hero.as<PlayerHero>();
    const Ptr<PlayerHero> owned = service<IHeroCollectionModel>()->allHeroes().find(
        [](const Ptr<PlayerHero>& hero) { return hero->id == "bram"; });
    ASSERT_TRUE(shown && owned);
    EXPECT_GT(shown->l, owned->l);
    EXPECT_TRUE(showsText("Takes the hero to level " + std::to_string(shown->l)));
    press("OfferPackWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    runSeconds(2);
    EXPECT_EQ(topWindowName(), "") << "a seen offer opens only from its icon";

    press("OfferIcon/offerPackButton");
    waitUntil([&] { return topWindowName() == "OfferPackWindow"; });
    waitForInterface();
    press("OfferPackWindow/bram/_buyButton_affordable");
    waitUntil([&] { return count("/social/payment/request") == 1; });
    runSeconds(1);
    saveShot("PackOptionBought");
    // Until the goods come, the card shows that it is sold, and keeps the figure behind it.
    EXPECT_FALSE(canTap("OfferPackWindow/bram/_buyButton_affordable"));
    EXPECT_TRUE(image("bram/_heroImage")->sprite()) << "a bare box where the figure stood";
    runSeconds(6);
    waitUntil([&] { return standin().player("offers.current.heroes_pack.options.bram.is_buyed") == 1; });
    waitForInterface();
    EXPECT_TRUE(objectAt("OfferPackWindow/bram/_gotIt"));
    saveShot("PackOptionArrived");
    EXPECT_TRUE(canTap("OfferPackWindow/nalu/_buyButton_affordable"));
    EXPECT_EQ(count("offer_request"), 1U);
    EXPECT_EQ(count("/social/payment/request"), 1U);
    EXPECT_EQ(count("payment_check"), 1U);
    const auto funnel = [&] {
        int steps = 0;
        for (const standin::Request& event : standin().requests("/event")) {
            steps += event.body.dump().find("shop_funnel") != std::string::npos ? 1 : 0;
        }
        return steps;
    };
    EXPECT_GE(funnel(), 3); // opened, pressed, started

    relaunch();
    runSeconds(3);
    EXPECT_NE(topWindowName(), "OfferPackWindow");
}

TEST_F(StoreJourney, AOneItemLastChanceOpensByItselfOncePerStart) {
    standin().editPlayer(
        {{"offers", {{"current", {{"offer_salvage", {{"is_buyed", false}, {"is_last_chance", 1}}}}}}}});
    start();
    waitUntil([&] { return topWindowName() == "OfferWindow"; });
    waitForInterface();
    press("OfferWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    runSeconds(3);
    EXPECT_EQ(topWindowName(), "") << "it has no refusal, so it would come back after every close";

    relaunch();
    waitUntil([&] { return topWindowName() == "OfferWindow"; });
}

TEST_F(StoreJourney, AOneItemOfferBoughtInItsWindowSaysSoWhileItsGoodsArrive) {
    startOnTheOneItemOffer();
    const int premium = standin().player("wealth.premium").get<int>();
    press("OfferWindow/_buyButton_affordable");
    waitUntil([&] { return count("/social/payment/request") == 1; });
    runSeconds(1);
    EXPECT_TRUE(topWindowName().starts_with("OfferWindow")) << "a one-item offer stays open after its sale";
    EXPECT_FALSE(canTap(topWindowName() + "/_buyButton_affordable"));
    EXPECT_TRUE(showsText("BOUGHT"));
    saveShot("OneItemOfferBought");
    tap("OfferWindow_locked/Button");
    waitUntil([&] { return showsText("You bought this offer. It stays on show until it ends."); });
    runSeconds(6);
    waitUntil([&] { return standin().player("offers.current.offer_salvage.is_buyed") == true; });
    EXPECT_GT(standin().player("wealth.premium").get<int>(), premium);
    EXPECT_EQ(count("offer_request"), 1U);
    EXPECT_EQ(count("payment_check"), 1U);
}

// The check that an offer is still on sale holds the shop's input until its answer, which a server may lose with the
// connection up: it is given up at the bound of a request, the player is offered the way back, and nothing is charged.
TEST_F(StoreJourney, AnOfferCheckWhoseAnswerIsLostOffersTheWayBackAndChargesNothing) {
    constexpr float kMostSeconds = 31;
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    startOnTheOneItemOffer();
    standin().loseAnswer("offer_request");
    tap("OfferWindow/_buyButton_affordable");
    waitUntil([&] { return count("offer_request") == 1; });
    EXPECT_TRUE(service<IGameEffects>()->inputBlocked());

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(count("offer_request"), 1U);
    EXPECT_EQ(count("/social/payment/request"), 0U);
    EXPECT_EQ(standin().player("offers.current.offer_salvage.is_buyed"), false);
}

TEST_F(StoreJourney, AnOfferThatCannotOpenLeavesTheIdleMomentToOthers) {
    standin().editPlayer({{"offers", {{"current", {{"offer_salvage", {{"is_buyed", false}, {"product_id", ""}}}}}}}});
    start();
    waitForInterface();
    EXPECT_TRUE(objectAt("OfferIcon")) << "its icon still shows";
    ASSERT_TRUE(service<IGameModeWatcher>()->idleMoment());
    const Ptr<OffersWaiter> waiter = IoCHelper::instantiate<OffersWaiter>();
    EXPECT_FALSE(waiter->runWhenPossible()) << "it would end every idle pass";
    waiter->Dispose();
}

TEST_F(StoreJourney, APowerUpOfferRaisesItsHeroOnTheCardStepByStep) {
    start();
    standin().act("offers_update", [](standin::Call& call) {
        standin::Json offer = call.serverData("offers.json", "power_up_nalu");
        offer["started_at"] = call.now();
        call.set("offers.power_up.power_up_nalu", offer);
    });
    waitUntil([&] {
        const Ptr<PlayerOffers>& offers = service<IPlayerState>()->state()->offers;
        return offers && offers->power_up.contains("power_up_nalu");
    });
    const Ptr<OfferData> offer = service<IPlayerState>()->state()->offers->power_up.at("power_up_nalu");
    IoCHelper::instantiate<OfferPresenter>(offer)->showView(OfferPresenter::Types::PowerUp, false, "widget");
    waitUntil([&] { return topWindowName() == "OfferPowerUpWindow"; });
    const Ref<OfferPowerUpWindow> window = gui()->getAllWindows<OfferPowerUpWindow>()[0];
    waitUntil([&] { return window->cardAnimationDone(); });
    const Ptr<PlayerHero>& before = window->beforeHero();
    const Ptr<PlayerHero>& after = window->afterHero();
    EXPECT_GT(after->l, before->l) << "the offer's cards raise the hero";
    EXPECT_EQ(after->enhancement, before->enhancement + 1) << "and so does its enhancement";
    EXPECT_EQ(after->exp, 0);
    const auto wears = [](const List<Ptr<GearData>>& slots, const std::string& item) {
        return slots.any([&](const Ptr<GearData>& slot) { return slot->item_id == item && slot->tier == 1; });
    };
    EXPECT_TRUE(wears(after->gems, "gem_ruby")) << "the offered gem lands in a free slot";
    EXPECT_TRUE(wears(after->skillbooks, "skill_book_block")) << "and so does the offered skill book";
    EXPECT_FALSE(wears(before->gems, "gem_ruby") || wears(before->skillbooks, "skill_book_block"));
    const Ptr<PlayerHero> owned = service<IHeroCollectionModel>()->allHeroes().find(
        [](const Ptr<PlayerHero>& hero) { return hero->id == "nalu"; });
    ASSERT_TRUE(owned);
    EXPECT_FALSE(wears(owned->gems, "gem_ruby")) << "the hero the player has keeps its own slots";
    EXPECT_GT(after->goHero->Weight, before->goHero->Weight);
    EXPECT_NE(objectAt("OfferPowerUpWindow/_rarityCard")->getComponent<Image>()->sprite(), nullptr);
    EXPECT_TRUE(showsText(std::to_string(after->l))) << "the card ends on the hero after the purchase";
    // Every reward takes the offer look: the gem and the book a little smaller in their frames, the rest whole; the
    // row keeps the height of its tiles, laid out once.
    const Ref<SceneObject> row = objectAt("OfferPowerUpWindow/_primaryInventory");
    std::map<Recompense, float> scales;
    for (const Ref<SceneObject>& tile : row->children()) {
        if (const Ref<RewardItem> item = tile->getComponent<RewardItem>(); item && tile->activeSelf()) {
            scales[item->type] = item->imageRect()->localScale().x;
        }
    }
    EXPECT_FLOAT_EQ(scales.at(Recompense::inventory), GUIConstant::BoosterScale().at("books_and_gems"));
    EXPECT_FLOAT_EQ(scales.at(Recompense::enhancement), 1);
    EXPECT_FALSE(row->getComponent<LayoutGroup>()->enabled());
    EXPECT_FLOAT_EQ(row->getComponent<LayoutElement>()->preferredHeight(),
                    RectTransform::of(row->children().front())->size().y +
                        row->getComponent<LayoutGroup>()->padding().total().y);

    // Bought, the offer makes the hero that its card showed: the gem and the book are worn, not stowed.
    runSeconds(1); // the window takes no taps in its first moments
    const standin::Json rubies = standin().player("inventory.by_type.gear.gem_ruby:1");
    const int enhancement = after->enhancement; // the window goes with the purchase
    press("OfferPowerUpWindow/_buyButton_affordable");
    waitUntil([&] { return !standin().requests("payment_check").empty(); }, 60);
    waitUntil([&] { return standin().player("offers.power_up.power_up_nalu.is_buyed") == true; });
    const auto worn = [&](const char* list, const char* item) {
        const standin::Json slots = standin().player(std::string("heroes.by_id.nalu.") + list);
        return std::any_of(slots.begin(), slots.end(), [&](const standin::Json& slot) {
            return slot.value("item_id", "") == item && slot.value("equipped", 0) == 1;
        });
    };
    EXPECT_TRUE(worn("gems", "gem_ruby"));
    EXPECT_TRUE(worn("skillbooks", "skill_book_block"));
    EXPECT_EQ(standin().player("inventory.by_type.gear.gem_ruby:1"), rubies);
    EXPECT_EQ(standin().player("heroes.by_id.nalu.enhancement"), enhancement);
    waitUntil([&] { return topWindowName().empty(); });
}

/// Each star that the offer adds lands on the card on its own, one after the other, and the card ends on the hero
/// after.
TEST_F(StoreJourney, APowerUpOfferLandsEveryNewStarInTurn) {
    start();
    for (const int stars : {1, 2}) {
        const std::string id = "power_up_stars_" + std::to_string(stars);
        const int owned = service<IHeroCollectionModel>()
                              ->allHeroes()
                              .find([](const Ptr<PlayerHero>& hero) { return hero->id == "nalu"; })
                              ->enhancement;
        standin().act("offers_update", [&](standin::Call& call) {
            standin::Json offer = call.serverData("offers.json", "power_up_nalu");
            offer["id"] = id;
            offer["started_at"] = call.now();
            offer["rewards"] = standin::Json::array({standin::Json::array({"level_up", "nalu", 60}),
                                                     standin::Json::array({"enhancement", "nalu", owned + stars})});
            call.set("offers.power_up." + id, offer);
        });
        waitUntil([&] {
            const Ptr<PlayerOffers>& offers = service<IPlayerState>()->state()->offers;
            return offers && offers->power_up.contains(id);
        });
        const Ptr<OfferData> offer = service<IPlayerState>()->state()->offers->power_up.at(id);
        IoCHelper::instantiate<OfferPresenter>(offer)->showView(OfferPresenter::Types::PowerUp, false, "widget");
        waitUntil([&] { return topWindowName() == "OfferPowerUpWindow"; });
        const Ref<OfferPowerUpWindow> window = gui()->getAllWindows<OfferPowerUpWindow>()[0];
        const auto litStars = [&] {
            return window->object()->findDescendant("_enhancementContainer")->children().countIf([](const auto& star) {
                return star->activeSelf();
            });
        };
        List<int> seen;
        waitUntil([&] {
            if (seen.empty() || seen.back() != litStars()) {
                seen.push_back(litStars());
            }
            return window->cardAnimationDone();
        });
        ASSERT_TRUE(window->cardAnimationDone()) << stars << " stars: the card rises to the end";
        EXPECT_EQ(litStars(), owned + stars) << "the card shows the stars of the hero after";
        for (int star = owned + 1; star <= owned + stars; ++star) {
            EXPECT_TRUE(seen.contains(star)) << "star " << star << " lands on its own";
        }
        runSeconds(1.5f); // the window takes no taps in its first moments
        window->close();
        waitUntil([&] { return topWindowName().empty(); });
    }
}

/// A lone reward that raises no level sits at the top of the reward row; a level-up or a second reward keeps the row
/// centred.
TEST_F(StoreJourney, APowerUpOfferPutsALoneRewardWithoutALevelUpAtTheTop) {
    start();
    struct Case {
        const char* id;
        const char* hero;
        int experience;
        bool withAGem;
        Alignment alignment;
    };
    const Case cases[] = {
        {"power_up_a_little", "teko", 1, false, Alignment::Top},
        {"power_up_a_level", "nalu", 60, false, Alignment::Center},
        {"power_up_and_a_gem", "teko", 1, true, Alignment::Center},
    };
    for (const Case& c : cases) {
        standin().act("offers_update", [c](standin::Call& call) {
            standin::Json offer = call.serverData("offers.json", "power_up_nalu");
            offer["id"] = c.id;
            offer["started_at"] = call.now();
            offer["rewards"] = standin::Json::array({standin::Json::array({"level_up", c.hero, c.experience})});
            if (c.withAGem) {
                offer["rewards"].push_back(standin::Json::array({"inventory", "gem_ruby:1", 1}));
            }
            call.set(std::string("offers.power_up.") + c.id, offer);
        });
        waitUntil([&] {
            const Ptr<PlayerOffers>& offers = service<IPlayerState>()->state()->offers;
            return offers && offers->power_up.contains(c.id);
        });
        const Ptr<OfferData> offer = service<IPlayerState>()->state()->offers->power_up.at(c.id);
        IoCHelper::instantiate<OfferPresenter>(offer)->showView(OfferPresenter::Types::PowerUp, false, "widget");
        waitUntil([&] { return topWindowName() == "OfferPowerUpWindow"; });
        waitForInterface();
        runSeconds(1); // the rewards come up one after another
        const Ref<SceneObject> row = objectAt("OfferPowerUpWindow/_primaryInventory");
        EXPECT_EQ(row->getComponent<LayoutGroup>()->childAlignment(), c.alignment) << c.id;
        if (c.alignment == Alignment::Top) {
            saveShot("PowerUpLoneReward");
            const Ref<SceneObject> tile = row->children().front();
            EXPECT_NEAR(RectTransform::of(tile)->screenRect().yMax(), RectTransform::of(row)->screenRect().yMax(), 1)
                << "the tile sits at the top of its row";
        }
        gui()->getAllWindows<OfferPowerUpWindow>()[0]->close();
        waitUntil([&] { return topWindowName().empty(); });
    }
}

TEST_F(StoreJourney, TheBattlePassRerollsClaimsAndTurnsGolden) {
    start();
    openBattlePass();

    const std::int64_t value = standin().player("battle_pass.goals.qte_done.value").get<std::int64_t>();
    press("qte_done/_rerollButton");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    press("SimpleWarningWindow/payButton_affordable");
    waitUntil([&] { return standin().player("battle_pass.goals.qte_done.value").get<std::int64_t>() > value; });
    waitUntil([&] { return topWindowName() == "BattlePassWindow"; });
    waitForInterface();

    press("ability_activate/_claimButton");
    waitUntil([&] { return standin().player("battle_pass.goals.ability_activate.is_claimed") == 1; });
    waitUntil([&] { return objectAt("ability_activate")->getComponent<RectTransform>()->rect().height <= 0; });

    EXPECT_TRUE(objectAt("BattlePassWindow/_goldenLock"));
    press("BattlePassWindow/_buyGoldenButton");
    waitUntil([&] { return topWindowName() == "SimpleBuyWindow"; });
    waitForInterface();
    press("SimpleBuyWindow/_buy");
    // Until the pass turns golden with the payment check, its button says that the payment is under way.
    runSeconds(1);
    EXPECT_EQ(count("payment_check"), 0U);
    EXPECT_EQ(textAt("BattlePassWindow/_buyGoldenButton"), "Buying…");
    saveShot("golden_pass_under_way");
    tap("BattlePassWindow/_buyGoldenButton");
    runSeconds(0.5f);
    EXPECT_EQ(topWindowName(), "BattlePassWindow") << "a second tap buys nothing twice";
    waitUntil([&] { return standin().player("battle_pass.vip.on") == 1; });
    // The window turns golden with the answer that brings the pass.
    runFrames(2);
    EXPECT_THROW(objectAt("BattlePassWindow/_buyGoldenButton"), std::exception) << "the button to buy it is gone";
    EXPECT_EQ(count("payment_check"), 1U);
    EXPECT_THROW(objectAt("BattlePassWindow/Golden/_goldenLock"), std::exception) << "the golden rewards are open";
}

// Its points at the goal, the pass offers its own reward in place of the bar; claimed, however quickly tapped, it is
// paid once, its chest is opened on its own screen, and the pass that comes back shows the season's end state.
TEST_F(StoreJourney, ACompletedBattlePassClaimsItsOwnRewardOnceAndShowsItsEnd) {
    standin().editPlayer({{"battle_pass", {{"points", 100}, {"is_claimed", 0}}}});
    start();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    openBattlePass();
    EXPECT_TRUE(canTap("BattlePassWindow/_claimPassButton"));
    EXPECT_THROW(objectAt("BattlePassWindow/_progressBlock"), std::exception) << "the bar stands under the claim";
    tap("BattlePassWindow/_claimPassButton");
    tap("BattlePassWindow/_claimPassButton");
    waitUntil([&] { return standin().player("battle_pass.is_claimed") == 1; });
    EXPECT_EQ(standin().player("wealth.gold"), gold + 10000);
    waitUntil([&] { return screenName() == "BoosterScreen"; });
    openTheChestsShown();
    // Back from the chest, the pass stands where the claim left it.
    waitUntil([&] { return topWindowName() == "BattlePassWindow" && !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    EXPECT_EQ(count("battle_pass_claim_reward"), 1U);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_FALSE(canTap("BattlePassWindow/_claimPassButton"));
    objectAt("BattlePassWindow/_progressBlock"); // full, and saying so
    objectAt("BattlePassWindow/_baseDone");
    objectAt("BattlePassWindow/_goldenNotDone");
    saveShot("battle_pass_claimed");
}

// A quick second tap on a goal's claim claims it once: the server's refusal of a second claim would read as a failure
// of the one it paid.
TEST_F(StoreJourney, ADoubleTapClaimsABattlePassGoalOnceAndSaysNothingWentWrong) {
    start();
    openBattlePass();
    tap("ability_activate/_claimButton");
    tap("ability_activate/_claimButton");
    waitUntil([&] { return standin().player("battle_pass.goals.ability_activate.is_claimed") == 1; });
    runSeconds(2);
    EXPECT_EQ(count("battle_pass_claim_goal"), 1U);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_EQ(topWindowName(), "BattlePassWindow");
}

// A claim whose answer the server loses, with the connection up, is given up at the bound of a request: the player is
// offered the way back, and the goal comes back claimed, paid once.
TEST_F(StoreJourney, ABattlePassClaimWhoseAnswerIsLostOffersTheWayBackAndPaysOnce) {
    constexpr float kMostSeconds = 31;
    start();
    openBattlePass();
    const std::int64_t points = standin().player("battle_pass.points").get<std::int64_t>();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("battle_pass_claim_goal");
    tap("ability_activate/_claimButton");
    waitUntil([&] { return count("battle_pass_claim_goal") == 1; });
    const std::int64_t paid = standin().player("battle_pass.points").get<std::int64_t>();
    ASSERT_GT(paid, points);

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(count("battle_pass_claim_goal"), 1U);
    EXPECT_EQ(standin().player("battle_pass.points"), paid) << "paid once";
    openBattlePass();
    EXPECT_FALSE(canTap("ability_activate/_claimButton"));
}

// As a goal of the pass, the day's reward is claimed once however quickly its button is tapped twice.
TEST_F(StoreJourney, ADoubleTapClaimsTheDaysRewardOnceAndSaysNothingWentWrong) {
    start();
    press("TransitionPanel/quest");
    press("daily_rewards");
    waitUntil([&] { return topWindowName() == "DailyRewardListWindow"; });
    waitForInterface();
    tap("daily_01/_claimButton");
    tap("daily_01/_claimButton");
    waitUntil([&] { return standin().player("quests.current.daily_reward_01").is_null(); });
    runSeconds(2);
    EXPECT_EQ(count("quest_claim_rewards"), 1U);
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_EQ(topWindowName(), "DailyRewardListWindow");
}

TEST_F(StoreJourney, DailyRewardsAndASubscriptionPromo) {
    // The veteran's share has run out, so the stand-in advertises it again.
    standin().editPlayer({{"subscriptions", {{"active", {{"share", {{"expired_at", standin().now() - 60}}}}}}}});
    start();
    waitUntil([&] { return topWindowName() == "SubscribePromoWindow"; });
    waitForInterface();
    press("SubscribePromoWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    runSeconds(3);
    EXPECT_EQ(topWindowName(), "") << "a promo opens once";

    press("TransitionPanel/quest");
    press("daily_rewards");
    waitUntil([&] { return topWindowName() == "DailyRewardListWindow"; });
    waitForInterface();
    press("daily_01/_claimButton");
    waitUntil([&] { return standin().player("quests.current.daily_reward_01").is_null(); });
    waitForInterface();
    EXPECT_FALSE(canTap("daily_01/_claimButton"));
    EXPECT_EQ(count("quest_claim_rewards"), 1U) << "one tap, one claim";
    EXPECT_TRUE(objectAt("daily_01/_bottomText")) << "tomorrow's reward waits";
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });

    press("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    press("ShopCategoriesWindow/prem_subscription/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    press("share_captain/buySubscribtionButton");
    runSeconds(6);
    waitUntil([&] { return standin().player("subscriptions.active.share.option") == "captain"; });
    EXPECT_EQ(standin().player("subscriptions.active.share.status"), "active");

    relaunch();
    EXPECT_TRUE(standin().player("quests.current.daily_reward_01").is_null()) << "one claim a day";
    standin().advance(24 * 3600);
    relaunch();
    EXPECT_EQ(standin().player("quests.current.daily_reward_01.status"), 3) << "the next day's is ready";
}

// The promo sells the option that it advertises: its button closes it, and the subscription runs on that option once
// the payment is checked.
TEST_F(StoreJourney, ASubscriptionPromoSellsTheOptionItAdvertises) {
    standin().editPlayer({{"subscriptions", {{"active", {{"share", {{"expired_at", standin().now() - 60}}}}}}}});
    start();
    waitUntil([&] { return topWindowName() == "SubscribePromoWindow"; });
    waitForInterface();
    const std::string advertised = standin().player("subscriptions.offers.show.share.option").get<std::string>();
    ASSERT_FALSE(advertised.empty());
    runSeconds(1); // the window takes no taps in its first moments
    press("SubscribePromoWindow/_buyBtn");
    waitUntil([&] { return gui()->getAllWindows<SubscribePromoWindow>().empty(); });
    waitUntil([&] { return standin().player("subscriptions.active.share.option") == advertised; });
    EXPECT_EQ(standin().player("subscriptions.active.share.status"), "active");
    EXPECT_EQ(count("payment_check"), 1U);
    EXPECT_EQ(topWindowName(), "");
}

/// A purchase for game currency holds the shop until its answer, which a server may lose with the connection up: it is
/// given up at the bound of every request that holds the input, the player is offered the way back, and the game comes
/// back with the good paid once.
TEST_F(StoreJourney, APurchaseForGoldWhoseAnswerIsLostFreesTheShopAndComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    start();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    openShop();
    openCategory("gold");
    standin().loseAnswer("pack_buy");
    tap("gold_purse/buyButton_affordable");
    runSeconds(1);
    ASSERT_EQ(count("pack_buy"), 1U);
    EXPECT_TRUE(service<IGameEffects>()->inputBlocked());

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(standin().player("wealth.gold"), gold + 5000) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold + 5000);
    EXPECT_EQ(count("pack_buy"), 1U);
}

/// A purchase for game currency, refused once and then with its connection cut: nothing is paid twice, the good
/// arrives once, and the shop stays free to use.
using GameCurrencyCuts = CutRequests<StoreJourney>;

TEST_P(GameCurrencyCuts, ARefusedOrCutPurchaseForGoldChargesOnceAndFreesTheShop) {
    const std::string request = GetParam();
    const bool chest = request == "booster_buy";
    const std::string card = chest ? "chest_driftwood" : "gold_purse";
    start();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    const std::int64_t premium = standin().player("wealth.premium").get<std::int64_t>();
    openShop();
    openCategory(chest ? "heroes" : "gold");
    const std::string buy = card + "/buyButton_affordable";

    tolerateErrors("not_now");
    standin().refuse(request, "not_now");
    press(buy);
    runSeconds(2);
    if (topWindowName() == "MessageBoxWindow") {
        press("MessageBoxWindow/okButton");
    }
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(standin().player("wealth.gold"), gold);
    EXPECT_EQ(standin().player("wealth.premium"), premium);
    EXPECT_TRUE(canTap(buy)) << "a refused purchase can be tried again";

    holdTheAnswer();
    const auto bought = [&] {
        return chest ? standin().player("wealth.gold") == gold - 1500 && !standin().requests("booster_open").empty()
                     : standin().player("wealth.gold") == gold + 5000;
    };
    press(buy);
    until(bought, [&] {
        if (canTap(buy)) {
            press(buy);
        }
    });
    expectStruckAndFree();
    EXPECT_TRUE(bought()) << "paid once, whatever the retries";
    EXPECT_EQ(standin().player("wealth.premium"), chest ? premium : premium - 50);
    EXPECT_EQ(standin().requests("booster_open").size(), chest ? 1u : 0u) << "the chest bought is opened once";
}

INSTANTIATE_TEST_SUITE_P(EachRequest, GameCurrencyCuts, testing::Values("pack_buy", "booster_buy"));

} // namespace
} // namespace tw
