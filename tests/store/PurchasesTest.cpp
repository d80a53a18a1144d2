#include "engine/device/services/LocalServices.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGameEffects.h"
#include "game/server/http/AsyncHttpRequest.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/purchases/IPurchaseProcessor.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/shop/PurchaseProgress.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPouch[] = "tidewell.premium_pouch.1";
constexpr char kCasket[] = "tidewell.premium_casket.5";
constexpr char kPaymentPath[] = "/social/payment/request";

class Purchases : public StoreTest {
protected:
    Purchases() {
        StringMap<bool> products;
        for (const std::string& id : service<IStoreConfigReader>()->getConfig()->items.keys()) {
            products.set(id, false);
        }
        service<IStoreBinding>()->fetchProducts(products, {});
        _model->getStoreItems(ProductCategory::premium, [&](const List<ProductWrapper>& items) { _priced = items; });
    }

    static bool blocked() { return service<IGameEffects>()->inputBlocked(); }

    void answerPayment(int status) {
        tick();
        http().answer(kPaymentPath, status, "{}");
        tick();
    }

    void buyUpToTheDevice(const std::string& id) {
        _model->purchase(itemOf(_priced, id), {}, [this] { ++_completed; });
        answerPayment(200);
    }

    ProductWrapper offer() {
        const auto data = make<OfferData>();
        data->id = "offer_salvage";
        data->ident = "salvage";
        data->product_id = "tidewell.offer_salvage.5";
        ProductWrapper item;
        _model->getOffer(data, [&](const List<ProductWrapper>& items) { item = items.front(); });
        return item;
    }

    Ptr<StoreScreenModel> _model = makeModel();
    List<ProductWrapper> _priced;
    int _completed = 0;
};

TEST_F(Purchases, GameCurrencyGoesThroughTheServerWithInputBlocked) {
    List<int> rewards;
    const auto keep = [&](const Ptr<RecompenseHelper>& reward) { rewards.push_back(reward ? reward->gold : -1); };
    _model->purchase(itemOf(_model->readPacks(), "gold_purse"), keep);
    EXPECT_TRUE(blocked());
    server().answer("pack_buy", "{'+wealth.gold': 5000}");
    _model->purchase(itemOf(_model->readPacks(), "gold_purse"), keep);
    server().refuse("pack_buy", "sold_out");
    _model->purchase(itemOf(_model->readBoosters(), "chest_driftwood"), keep);
    server().answer("booster_buy");
    EXPECT_THAT(rewards, ElementsAre(5000, -1));
    waitForInterface();
    EXPECT_TRUE(showsText("The purchase did not go through.")) << "a refusal says so";
    EXPECT_FALSE(blocked());

    server().clearRequests();
    _model->purchase(itemOf(_model->readPacks(), "gold_hoard"), keep);
    waitForInterface();
    EXPECT_THAT(server().commands(), IsEmpty());
    EXPECT_FALSE(blocked());
}

// An answer that tells of the purchase and not of the player's changes leaves the purse shown out of step: the document
// is taken again, and no reward is made up from nothing.
TEST_F(Purchases, AGameCurrencyAnswerWithoutThePlayersChangesTakesTheDocumentAgain) {
    struct Case {
        const char* good;
        bool chest;
        List<Json> events;
    };
    const Json noUser = Json::object({{"name", "pack_buy"}, {"users", Json::object()}});
    const Json noChestUser = Json::object({{"name", "booster_buy"}, {"users", Json::object()}});
    const Case cases[] = {
        {"gold_purse", false, {noUser}},
        {"gold_purse", false, {}},
        {"chest_driftwood", true, {noChestUser}},
    };
    tolerateErrors("holds no changes of the player");
    tolerateErrors("was not sent again");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.good);
        server().clearRequests();
        List<Ptr<RecompenseHelper>> rewards;
        const auto keep = [&](const Ptr<RecompenseHelper>& reward) { rewards.push_back(reward); };
        _model->purchase(itemOf(c.chest ? _model->readBoosters() : _model->readPacks(), c.good), keep);
        server().answerWithEvents(c.chest ? "booster_buy" : "pack_buy", c.events);
        settle();
        EXPECT_FALSE(blocked());
        EXPECT_EQ(topWindowName(), "") << "the server took no refusal";
        EXPECT_TRUE(rewards.all([](const Ptr<RecompenseHelper>& reward) { return !reward; }));
        advance(1100);
        EXPECT_EQ(server().requests("game_start").count(), 1);
        server().refuse("game_start", "not_now");
        advance(60'000); // the document is taken again at most once a minute
    }

    // An answer with the player's changes is taken as it stands.
    server().clearRequests();
    _model->purchase(itemOf(_model->readPacks(), "gold_purse"));
    server().answer("pack_buy", "{'+wealth.gold': 5000}");
    advance(1100);
    EXPECT_THAT(server().requests("game_start"), IsEmpty());
}

TEST_F(Purchases, RealMoneyIsAnnouncedPaidCheckedAndOnlyThenConfirmed) {
    const std::string attributed = std::string("attribution.report af_purchase af_currency=USD af_revenue=2.5 "
                                               "af_content_id=") +
                                   kCasket + " af_quantity=1";
    for (const char* outcome : {"disconnected", "refused", "delivered"}) {
        SCOPED_TRACE(outcome);
        _bridge->calls.clear();
        buyUpToTheDevice("premium_casket");
        EXPECT_THAT(http().requests(kPaymentPath).back()->body, testing::HasSubstr("&product=premium_casket&price=5&"));
        EXPECT_EQ(Json::parse(_bridge->payload)["data"]["localprice"].asFloat(), 2.5f);
        EXPECT_TRUE(blocked());

        _bridge->onPurchased("t1", kCasket, "signature");
        EXPECT_FALSE(blocked());
        advance(4900);
        EXPECT_THAT(server().requests("payment_check"), IsEmpty());
        advance(200);
        const Json check = server().lastRequest("payment_check");
        EXPECT_EQ(check["product_id"], kCasket);
        EXPECT_EQ(check["transaction"], "t1");
        EXPECT_EQ(check["signature"], "signature");
        EXPECT_THAT(_bridge->calls, ElementsAre(std::string("buy ") + kCasket)) << "confirmed only once checked";

        if (outcome == std::string("disconnected")) {
            tolerateErrors("disconnected");
            server().disconnect();
        } else if (outcome == std::string("refused")) {
            tolerateErrors("refused the payment");
            tolerateErrors("out of step");
            server().refuse("payment_check", "bad_receipt");
            settle();
            EXPECT_EQ(topWindowName(), "MessageBoxWindow") << "the player paid and got nothing, and is not told";
            topWindow<MessageBoxWindow>()->close(true, false);
            waitForInterface();
        } else {
            server().answer("payment_check", "{'wealth': {'+premium': 550}}");
        }
        settle();
        const bool finished = outcome != std::string("disconnected");
        EXPECT_EQ(_bridge->calls.contains(std::string("finish ") + kCasket), finished);
        EXPECT_EQ(service<ServiceJournal>()->calls().contains(attributed), outcome == std::string("delivered"));
        server().clearRequests();
        if (!finished) {
            server().connect();
        }
    }
    EXPECT_EQ(_completed, 3);
}

// The device's store sells nothing while it cannot open its record of unfinished sales: the player is told that nothing
// was charged and what to do, and the shop is free again.
TEST_F(Purchases, AStoreThatCannotOpenItsRecordsSaysSoAndFreesTheShop) {
    tolerateErrors("cannot open its record");
    buyUpToTheDevice("premium_pouch");
    _bridge->onError("", kPouch, IDeviceStore::RecordsUnopened);
    waitForInterface();
    EXPECT_TRUE(showsText("nothing was charged"));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(_completed, 0);
}

// Only a refusal that judges the receipt ends the sale, and the player, who was charged, hears where to turn. Any other
// says nothing of it: the money is not given up, and the sale stays for the next start to check again; it is told,
// whatever its type, "disconnected" too, since only the client's own lost line is no word of the server's. Either way
// the document is taken again, for goods that did come. A refusal may come as the answer itself, or as one of its
// events: among them it ends no connection, fatal or not, and whatever else the answer changed, a counter, a quest or
// goods, a refusal beside it makes no plain delivery.
TEST_F(Purchases, ARefusedCheckEndsTheSaleOnlyWhenItJudgesTheReceipt) {
    constexpr char kRefused[] = "If you were charged, write to the support desk";
    constexpr char kKept[] = "The payment is safe, but the server could not check it yet.";
    enum class Placement { Answer, AmongEvents, BesideACounter, BesideAQuest, BesideTheGoods };
    struct Case {
        const char* refusal;
        Placement placement;
        bool finished;
        const char* told;
        bool retaken;
    };
    const Case cases[] = {
        {"bad_receipt", Placement::Answer, true, kRefused, true},
        {"not_announced", Placement::Answer, true, kRefused, true},
        {"@bad_receipt", Placement::Answer, true, kRefused, false},
        {"internal_error", Placement::Answer, false, kKept, true},
        {"unknown_command", Placement::Answer, false, kKept, true},
        {"disconnected", Placement::Answer, false, kKept, true},
        {"disconnected", Placement::AmongEvents, false, kKept, true},
        {"@internal_error", Placement::Answer, false, nullptr, false},
        {"internal_error", Placement::AmongEvents, false, kKept, true},
        {"@internal_error", Placement::AmongEvents, false, kKept, true},
        {"bad_receipt", Placement::AmongEvents, true, kRefused, true},
        {"internal_error", Placement::BesideACounter, false, kKept, true},
        {"internal_error", Placement::BesideAQuest, false, kKept, true},
        {"internal_error", Placement::BesideTheGoods, false, kKept, true},
        {"@internal_error", Placement::BesideTheGoods, false, kKept, true},
        {"bad_receipt", Placement::BesideTheGoods, true, kRefused, true},
    };
    const auto answerCheck = [&](const Case& c) {
        const Json refusal = Json::object({{"name", "FAIL"}, {"type", c.refusal}});
        switch (c.placement) {
        case Placement::Answer:
            server().refuse("payment_check", c.refusal);
            break;
        case Placement::AmongEvents:
            server().answerWithEvents("payment_check", {refusal});
            break;
        case Placement::BesideACounter:
            server().answerWithEvents(
                "payment_check", {refusal, server().event("payment_check", "{'counters': {'prem_all_time': 4070}}")});
            break;
        case Placement::BesideAQuest:
            server().answerWithEvents(
                "payment_check", {server().event("payment_check", "{'quests': {'current': {'ach_chests_1': {'nodes': "
                                                                  "{'count': {'results': {'0': {'count': 3}}}}}}}}"),
                                  refusal});
            break;
        case Placement::BesideTheGoods:
            server().answerWithEvents("payment_check",
                                      {server().event("payment_check", "{'wealth': {'+premium': 100}}"), refusal});
            break;
        }
    };
    tolerateErrors("refused the payment");
    tolerateErrors("refused a part of its answer");
    tolerateErrors("is checked again at the next start");
    tolerateErrors("out of step");
    tolerateErrors("was not sent again");
    const Ptr<PurchaseProgress> progress = IoCHelper::instantiate<PurchaseProgress>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refusal << " placed " << static_cast<int>(c.placement));
        _bridge->calls.clear();
        server().clearRequests();
        progress->start(nullptr);
        buyUpToTheDevice("premium_pouch");
        _bridge->onPurchased("t1", kPouch, "signature");
        progress->awaitGoods();
        advance(5100);
        answerCheck(c);
        settle();
        EXPECT_EQ(_bridge->calls.contains(std::string("finish ") + kPouch), c.finished);
        EXPECT_FALSE(progress->underWay()) << "the card would say for ever that its goods are coming";
        waitForInterface();
        EXPECT_EQ(c.told != nullptr, topWindowName() == "MessageBoxWindow");
        if (c.told) {
            EXPECT_TRUE(showsText(c.told));
            topWindow<MessageBoxWindow>()->close(true, false);
            waitForInterface();
        }
        if (!c.finished) {
            // A second tap finds the kept sale under way at the device's store: it says so again.
            buyUpToTheDevice("premium_pouch");
            _bridge->onError("", kPouch, "DuplicateTransaction");
            waitForInterface();
            EXPECT_TRUE(showsText(kKept));
            topWindow<MessageBoxWindow>()->close(true, false);
            waitForInterface();
        }
        advance(1100);
        EXPECT_EQ(server().requests("game_start").count(), c.retaken ? 1 : 0);
        if (c.retaken) {
            server().refuse("game_start", "not_now");
        }
        advance(60'000); // the document is taken again at most once a minute
    }
}

// A start checks the sales that it hands over without a word; but the player of a kept sale was told that its goods
// come at this start, so a receipt judged bad then is told, once a start however many sales it ends, with where to
// turn.
TEST_F(Purchases, AKeptSaleWhoseReceiptAStartJudgesIsToldOnceAStartWithWhereToTurn) {
    constexpr char kNotAccepted[] = "The server did not accept the store's receipt";
    tolerateErrors("refused the payment");
    tolerateErrors("out of step");
    const Ptr<IPurchaseProcessor> purchases = service<IPurchaseProcessor>();
    const auto startWithKeptSales = [&](const List<std::string>& products) {
        purchases->isSilentMode = true;
        purchases->triggerUnfinishedTransactions();
        for (const std::string& product : products) {
            _bridge->onPurchased("t-" + product, product, "signature");
        }
        advance(5100);
        for (int check = 0; check < products.count(); ++check) {
            server().refuse("payment_check", "bad_receipt");
        }
        settle();
        waitForInterface();
    };
    startWithKeptSales({kPouch, kCasket});
    EXPECT_THAT(_bridge->calls, ElementsAre(std::string("finish ") + kPouch, std::string("finish ") + kCasket));
    ASSERT_EQ(topWindowName(), "MessageBoxWindow") << "the goods that the player waits for never come, unsaid";
    EXPECT_TRUE(showsText(kNotAccepted));
    EXPECT_TRUE(showsText("support desk"));
    topWindow<MessageBoxWindow>()->close(true, false);
    waitForInterface();
    EXPECT_NE(topWindowName(), "MessageBoxWindow") << "told once however many sales were judged";

    advance(60'000);
    startWithKeptSales({kPouch});
    EXPECT_TRUE(showsText(kNotAccepted)) << "each start tells of its own";
}

// The same refusal beside a change, at a start: the kept sale is kept again, and the player hears so.
TEST_F(Purchases, AStartsCheckRefusedBesideACounterKeepsTheSaleAgainAndSaysSo) {
    tolerateErrors("is checked again at the next start");
    tolerateErrors("refused a part of its answer");
    tolerateErrors("out of step");
    const Ptr<IPurchaseProcessor> purchases = service<IPurchaseProcessor>();
    purchases->isSilentMode = true;
    purchases->triggerUnfinishedTransactions();
    _bridge->onPurchased("t1", kCasket, "signature");
    advance(5100);
    server().answerWithEvents("payment_check",
                              {Json::object({{"name", "FAIL"}, {"type", "internal_error"}}),
                               server().event("payment_check", "{'counters': {'prem_all_time': 4070}}")});
    settle();
    waitForInterface();
    EXPECT_THAT(_bridge->calls, IsEmpty()) << "a kept sale closed with no word";
    EXPECT_TRUE(showsText("The payment is still safe and kept"));
}

// The device's store lost its record of unfinished sales, and with it whatever they held: the player hears so once,
// when the start has come as far as to hand over the sales that the store still holds.
TEST_F(Purchases, ADeviceStoreThatCouldNotReadItsUnfinishedSalesIsToldOnce) {
    constexpr char kUnreadable[] = "could not read its record of purchases";
    tolerateErrors("could not read what it kept");
    _bridge->onError("", "", IDeviceStore::RecordsUnreadable);
    waitForInterface();
    EXPECT_EQ(topWindowName(), "") << "the game is not on the screen yet";
    const Ptr<IPurchaseProcessor> purchases = service<IPurchaseProcessor>();
    purchases->isSilentMode = true;
    purchases->triggerUnfinishedTransactions();
    waitForInterface();
    ASSERT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_TRUE(showsText(kUnreadable));
    EXPECT_TRUE(showsText("support desk"));
    topWindow<MessageBoxWindow>()->close(true, false);
    waitForInterface();
    purchases->triggerUnfinishedTransactions();
    waitForInterface();
    EXPECT_EQ(topWindowName(), "") << "told once";
    EXPECT_THAT(_bridge->calls, IsEmpty());
}

TEST_F(Purchases, OnlyTheStartedProductCompletesThePurchaseAndOnlyOnce) {
    buyUpToTheDevice("premium_casket");
    _bridge->onError("", kCasket, "UserCancelled");
    EXPECT_EQ(takeErrors().count(), 0) << "the player's own cancel is no error";
    EXPECT_EQ(topWindowName(), "");
    _bridge->onPurchased("old", kCasket, "");
    EXPECT_EQ(_completed, 0);

    buyUpToTheDevice("premium_casket");
    _bridge->onPurchased("old", kPouch, "");
    EXPECT_EQ(_completed, 0);
    _bridge->onPurchased("t2", kCasket, "");
    _bridge->onPurchased("t2", kCasket, "");
    EXPECT_EQ(_completed, 1);
}

TEST_F(Purchases, EveryEndOfASaleEndsTheWaitForItsGoods) {
    const Ptr<PurchaseProgress> progress = IoCHelper::instantiate<PurchaseProgress>();
    // The device's store sold it, and the server refuses its receipt: no goods will come.
    progress->start(nullptr);
    buyUpToTheDevice("premium_casket");
    _bridge->onPurchased("t1", kCasket, "signature");
    progress->awaitGoods();
    advance(5100);
    tolerateErrors("refused the payment");
    tolerateErrors("out of step");
    server().refuse("payment_check", "bad_receipt");
    settle();
    EXPECT_FALSE(progress->underWay()) << "the card would say for ever that its goods are coming";
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_TRUE(_bridge->calls.contains(std::string("finish ") + kCasket));
    topWindow<MessageBoxWindow>()->close(true, false);
    waitForInterface();

    // A second tap while the first sale waits for its check: the device's store refuses it, and the first goes on.
    _bridge->calls.clear();
    progress->start(nullptr);
    buyUpToTheDevice("premium_pouch");
    _bridge->onError("t2", kPouch, "DuplicateTransaction");
    settle();
    EXPECT_FALSE(progress->underWay());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(topWindowName(), "") << "nothing went wrong";
    EXPECT_FALSE(_bridge->calls.contains(std::string("finish ") + kPouch)) << "the first sale lost its goods";
}

TEST_F(Purchases, AnotherOptionOfARunningSubscriptionReplacesIt) {
    buyUpToTheDevice("share_captain");
    EXPECT_EQ(Json::parse(_bridge->payload)["data"]["item_id"].text(), "share");
    server().push("sync", "{'subscriptions.active.share': {'option': 'mate', 'status': 'active'}}");
    buyUpToTheDevice("share_captain");
    EXPECT_THAT(_bridge->calls,
                ElementsAre("buy tidewell.share_captain.12", "tidewell.share_mate.5>tidewell.share_captain.12"));
}

TEST_F(Purchases, AnOfferCheckHasOneOutcomeForEachAnswer) {
    _model->purchase(offer(), {}, {}, [] {});
    server().answerWithEvents("offer_request", {server().event("offer_request"), server().event("sync")});
    tick();
    EXPECT_EQ(http().requests(kPaymentPath).count(), 1);

    // A refusal, or an answer that says nothing of the offer: the purchase did not go through, and the connection,
    // which brought the answer, is not to blame.
    tolerateErrors("sold_out");
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "empty");
        _model->purchase(offer(), {}, {}, [] {});
        if (refused) {
            server().refuse("offer_request", "sold_out");
        } else {
            server().answerWithEvents("offer_request", {});
        }
        waitForInterface();
        EXPECT_EQ(http().requests(kPaymentPath).count(), 1);
        EXPECT_EQ(topWindowName(), "MessageBoxWindow");
        EXPECT_TRUE(showsText("The purchase did not go through."));
        EXPECT_FALSE(showsText("internet"));
        EXPECT_FALSE(blocked());
        topWindow<MessageBoxWindow>()->close(true, false);
        waitForInterface();
    }
}

TEST_F(Purchases, ARefusalOfTheLobbyIsShownAndReleasesTheInput) {
    _model->purchase(itemOf(_priced, "premium_pouch"));
    answerPayment(500);
    expectError("Cannot create request for product");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_THAT(_bridge->calls, IsEmpty());
    EXPECT_FALSE(blocked());
}

TEST_F(Purchases, WithoutADeviceStoreThePurchaseFailsAtOnce) {
    _bridge->available = false;
    _model->purchase(itemOf(_priced, "golden_pass"));
    expectError("PurchasingUnavailable");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_THAT(http().requests(kPaymentPath), IsEmpty());
    EXPECT_FALSE(blocked());
}

using Binding = StoreTest;

TEST_F(Binding, PurchasesThatCameEarlyGoToTheFirstListener) {
    const auto binding = service<IStoreBinding>();
    _bridge->onPurchased("t1", kPouch, "");
    _bridge->onPurchased("t2", kCasket, "");
    List<std::string> heard;
    const PurchaseEvent::Handler listener = [&](const std::string& id, auto&, auto&) { heard.push_back(id); };
    binding->onProductPurchased += listener;
    binding->onProductPurchased += listener;
    EXPECT_THAT(heard, ElementsAre("t1", "t2"));
}

TEST_F(Binding, AWaitingFetchIsAnsweredHoweverTheStoreStarts) {
    const auto binding = service<IStoreBinding>();
    List<std::string> outcomes;
    const auto keep = [&](bool success, const std::string& error) { outcomes.push_back(success ? "ok" : error); };
    for (const char* error : {"AppNotKnown", ""}) {
        _bridge->inited = false;
        binding->fetchProducts({{kCasket, false}, {kPouch, false}}, keep);
        _bridge->inited = true;
        _bridge->onInited({{kPouch, "Old", "$9", "USD", 9}}, error);
        settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("AppNotKnown", "ok"));
    ASSERT_EQ(binding->getProducts().count(), 2);
    EXPECT_EQ(binding->getProducts().front().productId, kPouch);
    EXPECT_EQ(binding->getProducts().front().price, 2.5f);
}

} // namespace
} // namespace tw
