#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

/// 300, and the veteran's patron level adds 5 %.
constexpr std::int64_t kFreeRewardGold = 315;
// In seconds, so 14400: the same number is compared with the icon's timeLeft() and handed to
// TimeSpan::fromSeconds.
constexpr int kFreeRewardCooldown = 4 * 60 * 60;

class FreeRewardJourney : public Journey {
protected:
    FreeRewardJourney() { useProfile("veteran"); }

    // The server's gold, and below it the client's copy. The two can differ until an answer has
    // been handled, so the waits after a claim ask for both.
    std::int64_t serverGold() { return standin().player("wealth.gold").get<std::int64_t>(); }
    static std::int64_t clientGold() { return service<IPlayerState>()->state()->wealth->gold; }

    // Looked up afresh on each call, so it holds after a change of screen and after the client was
    // closed and started again. The top bar must be on the screen.
    Ref<FreeBoosterIcon> icon() const {
        return objectAt("StatsPanel/FreeBoosterIcon")->getComponent<FreeBoosterIcon>();
    }
    bool iconIsReady() const { return icon()->imageName() == FreeBoosterIcon::ReadyStateName; }

    void openShop() {
        press("TransitionPanel/shop");
        waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    }
};

TEST_F(FreeRewardJourney, TheTopBarsFreeRewardPaysCountsDownAndComesBack) {
    start();
    waitForInterface();
    ASSERT_TRUE(iconIsReady());
    const std::int64_t gold = serverGold();
    tap("StatsPanel/FreeBoosterIcon");
    waitUntil([&] { return serverGold() == gold + kFreeRewardGold && clientGold() == serverGold(); });

    press("StatsPanel/backButton");
    waitUntil([&] { return screenName() == "GlobalMapScreen" && !iconIsReady(); });
    // Some time passes between the claim and this check, so anything from 14390 to 14410 seconds
    // is accepted.
    EXPECT_NEAR(icon()->timeLeft(), kFreeRewardCooldown, 10);
    tap("StatsPanel/FreeBoosterIcon");
    // Gives a claim that should not be sent the time to reach the server; counted right after the
    // tap, the log could not show it yet.
    runSeconds(1);
    EXPECT_EQ(standin().requests("quest_claim_rewards").size(), 1U) << "a tap in the cooldown only tells the time";

    // The whole cooldown passes with the client closed, so the icon's readiness has to come from
    // the next start and not from a countdown that was already running.
    closeClient();
    clock()->advance(TimeSpan::fromSeconds(kFreeRewardCooldown));
    start();
    waitForInterface();
    waitUntil([&] { return iconIsReady(); });
    tap("StatsPanel/FreeBoosterIcon");
    waitUntil([&] { return serverGold() == gold + 2 * kFreeRewardGold; });
}

// Paid, the reward shows its countdown with the answer, and still after a visit to the shop, also when it came back
// while the player stayed on the map: a ready look would promise a reward that a tap no longer claims.
TEST_F(FreeRewardJourney, APaidClaimOfTheTopBarsFreeRewardCountsDownAtOnce) {
    start();
    waitForInterface();
    const std::int64_t gold = serverGold();
    // The quest as it stands before any claim. The act at the end of each round puts this copy
    // back, which makes the reward claimable again without a restart.
    const standin::Json ready = standin().player("quests.current.quest_free_reward");
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim == 1 ? "ready at the start" : "ready again on the map");
        waitUntil([&] { return iconIsReady(); });
        tap("StatsPanel/FreeBoosterIcon");
        // Counted from the gold at the start of the test: 315 more in the first round, 630 more in
        // the second. Nothing else may earn or spend gold in between.
        waitUntil([&] { return serverGold() == gold + claim * kFreeRewardGold && clientGold() == serverGold(); });
        waitForInterface();
        EXPECT_FALSE(iconIsReady());
        EXPECT_NEAR(icon()->timeLeft(), kFreeRewardCooldown, 10);
        openShop();
        pressBack();
        waitUntil([&] { return topWindowName().empty(); });
        waitForInterface();
        EXPECT_FALSE(iconIsReady());
        tap("StatsPanel/FreeBoosterIcon");
        runSeconds(1);
        // The log covers the whole test, so it holds one claim after the first round and two after
        // the second; the taps during the cooldown add none.
        EXPECT_EQ(standin().requests("quest_claim_rewards").size(), static_cast<std::size_t>(claim))
            << "a tap in the cooldown only tells the time";
        // Its cooldown over, the server offers it again.
        standin().act("quest_available", [ready](standin::Call& call) {
            // Takes back what the claim has recorded before the saved quest is set as current, so
            // that the quest does not stand as cooling down and as offered at once.
            call.remove("quests.on_cooldown.quest_free_reward");
            call.remove("quests.completed.quest_free_reward");
            call.set("quests.current.quest_free_reward", ready);
        });
    }
}

TEST_F(FreeRewardJourney, ARefusedClaimOfTheTopBarsFreeRewardLeavesItClaimable) {
    tolerateErrors("non fatal server error occured 'internal_error'");
    start();
    waitForInterface();
    ASSERT_TRUE(iconIsReady());
    const std::int64_t gold = serverGold();
    standin().refuse("quest_claim_rewards", "internal_error");
    tap("StatsPanel/FreeBoosterIcon");
    dismissRefusal();
    waitForInterface();
    EXPECT_TRUE(iconIsReady());

    tap("StatsPanel/FreeBoosterIcon");
    waitUntil([&] { return serverGold() == gold + kFreeRewardGold && clientGold() == serverGold(); });
    // The refused claim is in the log as well: two requests, but one payment of 315.
    EXPECT_EQ(standin().requests("quest_claim_rewards").size(), 2U);
}

TEST_F(FreeRewardJourney, TheShopsDailyChestIsClaimedByTouch) {
    start();
    closeClient();
    // The day passes between two starts, and the test goes on only when the server has the chest's
    // quest at the expected status.
    clock()->advance(TimeSpan::fromSeconds(24 * 60 * 60));
    start();
    waitUntil([&] { return standin().player("quests.current.quest_free_booster.status") == 3; });
    openShop();
    press("ShopCategoriesWindow/heroes/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    const int chests = standin().player("inventory.by_type.booster").value("chest_driftwood", 0);
    const std::int64_t gold = serverGold();
    press("chest_driftwood/claimButton");
    waitUntil([&] { return standin().player("quests.on_cooldown").contains("quest_free_booster"); });
    // A chest opened at once has left the inventory again, so the count may be back at its old
    // value. The request to open it then stands as the proof that it arrived.
    const bool held = standin().player("inventory.by_type.booster").value("chest_driftwood", 0) == chests + 1;
    EXPECT_TRUE(held || !standin().requests("booster_open").empty()) << "the chest arrives, and may be opened at once";
    EXPECT_EQ(serverGold(), gold) << "free";
}

// Away from the map the chest waits to be opened, and the card keeps its claim look until the next screen opens; a
// second tap on it meanwhile claims nothing twice.
TEST_F(FreeRewardJourney, TheShopsDailyChestClaimedAwayFromTheMapIsClaimedOnce) {
    start();
    closeClient();
    clock()->advance(TimeSpan::fromSeconds(24 * 60 * 60));
    start();
    waitUntil([&] { return standin().player("quests.current.quest_free_booster.status") == 3; });
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    // Leaves the map before the claim, so that the chest arrives while another screen is up.
    HeroInfoScreen::onHeroInfo(heroes, heroes.front());
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    waitForInterface();
    service<IFeatureEntries>()->open("shop"); // as a quest's or the news' link opens it from any screen
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    waitForInterface();
    press("ShopCategoriesWindow/heroes/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    press("chest_driftwood/claimButton");
    waitUntil([&] { return standin().player("quests.on_cooldown").contains("quest_free_booster"); });
    runSeconds(1);
    // With another window on top, the second tap would miss the card, and the single request
    // counted below would prove nothing.
    ASSERT_EQ(topWindowName(), "ShopWindow");
    tap("chest_driftwood/claimButton");
    runSeconds(1);
    EXPECT_EQ(standin().requests("quest_claim_rewards").size(), 1u);
}

// A chest that arrives while the map fades out for another screen waits for the map's return, instead of being shown
// into that change, which would drop it and leave the input blocked for good.
TEST_F(FreeRewardJourney, AChestArrivingAsAnotherScreenOpensWaitsForTheMap) {
    start();
    closeClient();
    clock()->advance(TimeSpan::fromSeconds(24 * 60 * 60));
    start();
    waitUntil([&] { return standin().player("quests.current.quest_free_booster.status") == 3; });
    waitForInterface();
    const std::string island = screenName();
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    HeroInfoScreen::onHeroInfo(heroes, heroes.front());
    // Claimed through the model with no wait after the hero screen was asked for, so that the
    // answer falls into the change of screens. A wait for the window in between would test a
    // different case.
    service<IQuestsModel>()->onClaim("quest_free_booster", {}, {});
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    // A chest shown into the change would keep the input blocked, so the block has to lift within
    // this limit before the way back is tried.
    waitUntil([] { return !service<IGameEffects>()->inputBlocked(); }, 10);
    pressBack();
    // Nothing is tapped here: the chest that was held back opens by itself once the map has
    // returned.
    waitUntil([&] { return screenName() == "BoosterScreen"; }, 30);
}

TEST_F(FreeRewardJourney, TheShipsCashBackIsClaimedFromTheShopsFrontPage) {
    // What the ship's buff has put aside of earlier spending.
    standin().editPlayer(
        {{"tech_tree", {{"buffs", {{"ship_gold_buff", {{"status", "unlocked"}, {"current_lvl", 2}}}}}}},
         {"stash", {{"by_name", {{"buff_stash_gold", standin::Json::parse(R"([["gold", 90]])")}}}}}});
    start();
    ASSERT_EQ(standin().player("quests.current.quest_cashback.status"), 3);
    openShop();
    const std::int64_t gold = serverGold();
    drag("ShopCategoriesWindow/Scroll", {-2000, 0}); // the last tile of the row
    runSeconds(1);
    press("ShopCategoriesWindow/cash_back/_claimBtn");
    // Exactly the 90 put aside is paid, without an addition such as the patron level makes to the
    // timed reward.
    waitUntil([&] { return serverGold() == gold + 90; });
    EXPECT_TRUE(standin().player("quests.on_cooldown").contains("quest_cashback"));
    // The entry is gone rather than left at 0, so nothing remains to be paid a second time.
    EXPECT_FALSE(standin().player("stash.by_name").contains("buff_stash_gold"));
}

} // namespace
} // namespace tw
