#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kEventButton[] = "_factionEventButton";
constexpr char kClaim[] = "FactionEventWindow/Free/_claimBtn";
/// The pay element names its button after whether the player can afford it.
constexpr char kBuy[] = "FactionEventWindow/Premium/_buyBtn_affordable";
constexpr char kBuyReal[] = "FactionEventWindow/Offer/_buyBtn_affordable";

/// The veteran's Reefborn event runs for three more days: the first stage's free reward waits, its captain's share
/// is for sale.
class FactionEventJourney : public Journey {
protected:
    FactionEventJourney() { useProfile("veteran"); }

    void openEvent() {
        start();
        waitForInterface();
        openWindowWith(kEventButton, "FactionEventWindow");
        waitUntil([&] { return isActive("FactionEventWindow/_factionContent"); });
        waitForInterface();
    }

    /// Only objects in view are found.
    bool isActive(const std::string& path) {
        try {
            return bool(objectAt(path));
        } catch (const std::exception&) {
            return false;
        }
    }

    /// The faction event's requests, in the order they went out.
    std::vector<std::string> commands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            if (request.name.starts_with("faction_event_")) {
                names.push_back(request.name);
            }
        }
        return names;
    }

    bool offerBought() {
        return standin()
            .player("scheduler_events.faction.tier.rewards")
            .at(0)
            .at("offer_for_real")
            .value("is_buyed", false);
    }

    /// Taps through the opening of a chest.
    void leaveTheChest() {
        for (int taps = 0; taps < 20 && screenName() == "BoosterScreen"; ++taps) {
            if (canTap("BoosterScreen/_continueButton")) {
                tap("BoosterScreen/_continueButton");
            }
            runSeconds(1);
        }
    }

    int premium() const { return service<IPlayerState>()->state()->wealth->premium; }
    int gold() const { return service<IPlayerState>()->state()->wealth->gold; }
};

TEST_F(FactionEventJourney, ClaimTheFreeRewardAndBuyTheCaptainsShare) {
    openEvent();
    EXPECT_TRUE(isActive(kClaim));

    press(kClaim);
    // The free reward holds a chest, which opens on the spot; the event is there again behind it.
    waitUntil([&] { return screenName() == "BoosterScreen"; });
    leaveTheChest();
    waitUntil([&] { return isActive("FactionEventWindow/Free/_claimed"); });
    EXPECT_TRUE(standin().player("scheduler_events.faction.free_reward").is_null());

    const int before = premium();
    press(kBuy);
    waitUntil([&] { return isActive("FactionEventWindow/Premium/_claimed"); });
    EXPECT_EQ(premium(), before - 40);
    EXPECT_TRUE(standin()
                    .player("scheduler_events.faction.tier.rewards")
                    .at(0)
                    .at("offer_for_prem")
                    .at("is_buyed")
                    .get<bool>());

    // Shown again after the chest, the window checks the counters again.
    EXPECT_EQ(commands(), (std::vector<std::string>{"faction_event_check", "faction_event_claim", "faction_event_check",
                                                    "faction_event_buy_for_prem"}));
}

TEST_F(FactionEventJourney, TheStagesRealMoneyOfferIsBoughtThroughTheStore) {
    openEvent();
    saveShot("FactionEventOffer");
    EXPECT_TRUE(isActive(kBuyReal)) << "the offer shows its store price";
    EXPECT_TRUE(showsText("Legendary")) << "and the drop chances of the store's chest in it";
    const int before = premium();

    press(kBuyReal);
    waitUntil([&] { return offerBought(); });
    waitUntil([&] { return isActive("FactionEventWindow/Offer/_claimed"); });
    EXPECT_EQ(premium(), before + 300);
    EXPECT_EQ(standin().requests("offer_request").size(), 1U) << "the offer is checked before the payment";
    EXPECT_EQ(standin().requests("offer_request").front().body.at("args").at("ident"), "offer_faction_native");
    EXPECT_EQ(standin().requests("/social/payment/request").size(), 1U);
}

TEST_F(FactionEventJourney, ARefusedOfferCheckClosesTheWindowAndChargesNothing) {
    openEvent();
    standin().refuse("offer_request", "offer_expired");
    press(kBuyReal);
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    expectError("offer_expired");
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_TRUE(standin().requests("/social/payment/request").empty());
    EXPECT_FALSE(offerBought());
}

// The stand-in answers every check with the event, or the window would wait on its loading sign for ever.
TEST_F(FactionEventJourney, OpensOnTheFirstStageWithNoTabSelected) {
    openEvent();
    EXPECT_FALSE(isActive("FactionEventWindow/_loading"));
    EXPECT_EQ(objectAt("FactionEventWindow/Free/_primaryItem")->childCount(), 2) << "hero cards and a chest";
    for (const char* stage : {"Stage 1", "Stage 2", "Stage 3"}) {
        EXPECT_FALSE(objectAt(std::string("FactionEventWindow/_tabPanel/") + stage)->name().ends_with("_Selected"));
    }
}

// A refused purchase for premium currency gives the pay button back; it used to stay dead until a store event that
// such purchases never raise.
TEST_F(FactionEventJourney, ARefusedPurchaseLetsThePlayerPayAgain) {
    openEvent();
    tolerateErrors("not_enough_premium");
    standin().refuse("faction_event_buy_for_prem", "not_enough_premium");
    press(kBuy);
    waitUntil([&] { return standin().refusals().size() == 1; });
    waitForInterface();
    while (topWindowName() != "FactionEventWindow") {
        press(topWindowName() + "/okButton");
    }
    EXPECT_TRUE(isActive(kBuy));
    press(kBuy);
    waitUntil([&] { return isActive("FactionEventWindow/Premium/_claimed"); });
    EXPECT_EQ(standin().requests("faction_event_buy_for_prem").size(), 2u);
}

struct LostTake {
    const char* command;
    const char* button;
    const char* taken;
};

class FactionEventLostAnswer : public FactionEventJourney, public testing::WithParamInterface<LostTake> {};

// The claim and the purchase each take their button away until the answer, which a server may lose with the connection
// up: it is given up at the bound of a request, the player is offered the way back, and the reward shows taken, once.
TEST_P(FactionEventLostAnswer, OffersTheWayBackAndTakesTheRewardOnce) {
    constexpr float kMostSeconds = 31;
    const LostTake take = GetParam();
    openEvent();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer(take.command);
    tap(take.button);
    waitUntil([&] { return standin().requests(take.command).size() == 1; });

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests(take.command).size(), 1u);
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
    waitForInterface();
    waitUntil([&] { return !screenName().empty(); });
    leaveTheChest(); // the free reward's chest, which the server holds now, opens with the start
    waitForInterface();
    openWindowWith(kEventButton, "FactionEventWindow");
    waitUntil([&] { return isActive(take.taken); });
}

INSTANTIATE_TEST_SUITE_P(Takes, FactionEventLostAnswer,
                         testing::Values(LostTake{"faction_event_claim", kClaim, "FactionEventWindow/Free/_claimed"},
                                         LostTake{"faction_event_buy_for_prem", kBuy,
                                                  "FactionEventWindow/Premium/_claimed"}),
                         [](const testing::TestParamInfo<LostTake>& info) {
                             return info.index == 0 ? std::string("Claim") : std::string("Purchase");
                         });

// Without the player's VIP bonus data there is no bonus to add: the items show the plain reward and a way to take it,
// where they used to show nothing.
TEST_F(FactionEventJourney, WithoutVipBonusDataTheItemsShowThePlainReward) {
    standin().editPlayer({{"vip_status", {{"-bonus_data", nullptr}}}});
    openEvent();
    EXPECT_EQ(objectAt("FactionEventWindow/Free/_primaryItem")->childCount(), 2);
    EXPECT_EQ(objectAt("FactionEventWindow/Premium/_primaryItem")->childCount(), 1);
    EXPECT_TRUE(isActive(kClaim));
    EXPECT_TRUE(isActive(kBuy));
}

// The battles since the last visit reached the first stage's goals: the window opens on a completed first stage whose
// rewards wait, and on a second stage in progress whose rewards are shown as ahead. The free reward that waited from
// the start is that stage's, and waits alone.
TEST_F(FactionEventJourney, AStageWhoseGoalsAreReachedIsDoneAndTheNextOneBegins) {
    const standin::Json waiting = standin().player("scheduler_events.faction.free_reward");
    standin().editPlayer(
        {{"scheduler_events", {{"faction", {{"counters", {{"hero_faction_crit", 4}, {"hero_dodge", 2}}}}}}}});
    openEvent();
    EXPECT_EQ(standin().player("scheduler_events.faction.completed_milestone"), 1);
    EXPECT_EQ(standin().player("scheduler_events.faction.free_reward"), waiting);
    EXPECT_TRUE(isActive("FactionEventWindow/_tabPanel/Stage 1/Badge/_doneIcon"));
    EXPECT_TRUE(isActive("FactionEventWindow/_tabPanel/Stage 2/Badge/_number"));

    // The first stage's rewards are the ones to take.
    EXPECT_TRUE(isActive(kClaim));
    const int before = premium();
    press(kBuy);
    waitUntil([&] { return isActive("FactionEventWindow/Premium/_claimed"); });
    EXPECT_EQ(premium(), before - 40);

    tap("FactionEventWindow/_tabPanel/Stage 2");
    waitForInterface();
    for (const char* item : {"Free", "Premium"}) {
        EXPECT_TRUE(isActive(std::string("FactionEventWindow/") + item + "/_lockBtn")) << item;
    }
    EXPECT_FALSE(isActive("FactionEventWindow/Offer")) << "the second stage makes no offer for money";
    EXPECT_FALSE(isActive(kBuy)) << "the second stage's reward is not for sale yet";
    saveShot("FactionEventSecondStage");
}

// A goal's row shows its gold with the veteran's bonus; the goal done, that is what arrives, and the row shows it
// taken.
TEST_F(FactionEventJourney, AGoalDonePaysTheGoldItsRowShows) {
    openEvent();
    EXPECT_TRUE(showsText("1 050")) << "1 000 and the bonus of 5 %";
    const int before = gold();
    tap("FactionEventWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });

    standin().editPlayer({{"scheduler_events", {{"faction", {{"counters", {{"hero_dodge", 2}}}}}}}});
    openWindowWith(kEventButton, "FactionEventWindow");
    waitUntil([&] { return gold() == before + 1050; });
    EXPECT_EQ(standin().player("wealth.gold"), before + 1050);
    waitForInterface();
    const Ref<SceneObject> goals = objectAt("FactionEventWindow/Goals");
    int taken = 0;
    for (int i = 0; i < goals->childCount(); ++i) {
        const Ref<SceneObject> row = goals->child(i);
        taken += row->activeInHierarchy() && SceneUtils::findChildRecursive(row, "_doneIcon", true) ? 1 : 0;
    }
    EXPECT_EQ(taken, 1) << "the dodges' row shows its reward taken";
    saveShot("FactionEventGoalDone");
}

TEST_F(FactionEventJourney, AnEventThatEndsUnderTheWindowSaysSoOnceAndCloses) {
    openEvent();
    standin().push("faction_event_over", {{"scheduler_events", {{"faction", {{"status", "finished"}}}}}});
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("The event is over."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_FALSE(isActive("FactionEventWindow"));
}

} // namespace
} // namespace tw
