#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/notifications/news/NewsFeedViewItem.h"
#include "game/notifications/news/NewsFeedWindow.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kHunt[] = "hunt";

standin::Json goldReward() {
    return standin::Json::array({standin::Json::array({"gold", 1500})});
}

class NewsJourney : public Journey {
protected:
    void openNews() {
        tap("_newsFeedButton");
        waitUntil([&] { return topWindowName() == "NewsFeedWindow"; });
        waitForInterface();
    }

    void chooseFilter(const std::string& option) {
        tap("NewsFeedWindow/FilterButton");
        runFrames(2);
        tap("FilterOptions/" + option);
        runFrames(2);
    }

    static List<Ref<NewsFeedViewItem>> items() {
        return SceneObject::findAllOfType<NewsFeedViewItem>().filter(
            [](const Ref<NewsFeedViewItem>& item) { return item->Data() != nullptr; });
    }

    static Ref<NewsFeedViewItem> item(const std::string& ident) {
        for (const Ref<NewsFeedViewItem>& view : items()) {
            if (view->Data()->ident == ident) {
                return view;
            }
        }
        return nullptr;
    }

    /// The item's own frame is drawn with the grey material once the grayscaler has taken it.
    static bool greyed(const Ref<NewsFeedViewItem>& view) {
        const Ptr<Material> material = view->getComponent<Image>()->material();
        return material && material->shader() == GUIConstant::Materials::grayscale()->shader();
    }

    /// Whether a text of the item, shown, reads exactly so.
    static bool itemShows(const std::string& ident, const std::string& text) {
        return item(ident)->getComponentsInChildren<Text>().any(
            [&](const Ref<Text>& label) { return label->object()->activeInHierarchy() && label->text() == text; });
    }

    static bool newsBadge() {
        return !service<IGUINotificationAggregator>()->notificationsForType(NotificationType::NewsFeed).empty();
    }
};

TEST_F(NewsJourney, ARewardIsClaimedUnderItsFilterWhichStaysAndAnArticleIsReadUnderAll) {
    useProfile("veteran");
    standin().editPlayer({{"news_feed",
                           {{"list",
                             {{kHunt,
                               {{"type", "reward"},
                                {"subtype", "treasure_hunt"},
                                {"created_at", 1767614000},
                                {"data", {{"reward_info", goldReward()}}}}}}}}}});
    standin().script("treasure_hunt_claim_rewards", [](standin::Call& call) {
        standin::grant(call, goldReward());
        // A claimed reward stays in the feed, greyed, for a day.
        call.set(std::string("news_feed.list.") + kHunt + ".expiration_time", call.now() + 86400);
    });
    start();
    waitUntil([&] { return newsBadge(); });

    openNews();
    EXPECT_FALSE(newsBadge()) << "opening the feed clears its badge";
    chooseFilter("Reward");
    ASSERT_EQ(items().count(), 1);
    EXPECT_FALSE(greyed(item(kHunt)));
    saveShot("NewsFeedRewards");

    const int gold = standin().player("wealth.gold").get<int>();
    tap(item(kHunt)->object()->findDescendant("claimButton"));
    waitUntil([&] { return standin().player("wealth.gold").get<int>() == gold + 1500; });
    waitUntil([&] { return item(kHunt) && item(kHunt)->object()->findDescendant("doneTitle")->activeSelf(); });
    EXPECT_TRUE(RewardBlender::load()) << "the reward flies out";
    EXPECT_FALSE(item(kHunt)->object()->findDescendant("claimButton")->activeSelf());
    EXPECT_TRUE(greyed(item(kHunt))) << "a claimed reward is greyed";
    saveShot("NewsFeedClaimed");

    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    openNews();
    EXPECT_EQ(topWindow<NewsFeedWindow>()->filterValue(), NewsFeedFilter::Reward) << "the filter is remembered";

    chooseFilter("All");
    EXPECT_GT(items().count(), 1);
    ASSERT_TRUE(item("clan_leader"));
    waitUntil([&] { return showsText("Red Ledger"); }, 2);
    EXPECT_FALSE(item("clan_leader")->object()->findDescendant("picture")->activeSelf()) << "the clan's card instead";
    saveShot("NewsFeedAll");
    tap(item("welcome")->object()->findDescendant("moreInfoButton"));
    waitUntil([&] { return topWindowName() == "NewsArticleWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("Keep your powder dry, captain."));
    saveShot("NewsArticle");
}

// With nothing in the feed, the window opens with the server's answer. One that the server loses, with the connection
// up, is given up at the bound of a request: the player is offered the way back, and the feed opens after it.
TEST_F(NewsJourney, AFeedWhoseAnswerIsLostOffersTheWayBackAndOpensAfterIt) {
    constexpr float kMostSeconds = 31;
    startAs("veteran");
    standin().push("sync", {{"news_feed", {{"=list", standin::Json::object()}}}});
    waitUntil([&] { return service<IPlayerState>()->state()->news_feed->list.empty(); });
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("news_feed");
    const std::size_t asked = standin().requests("news_feed").size();
    service<IFeatureEntries>()->open("news"); // as a link opens it, which the empty feed's button cannot
    waitUntil([&] { return standin().requests("news_feed").size() > asked; });
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(service<IPlayerState>()->state()->news_feed->list.count(), standin().player("news_feed.list").size());
    openNews();
}

// The news that the game asks for by itself at its start hold no window: one whose answer the server loses leaves the
// game playing, and the feed's own window still asks again and opens with that answer.
TEST_F(NewsJourney, NewsAskedForAtTheStartWhoseAnswerIsLostLeaveTheGamePlaying) {
    constexpr float kLongerThanTheBound = 40;
    standin().loseAnswer("news_feed");
    startAs("veteran");
    waitUntil([&] { return !standin().requests("news_feed").empty(); });
    runSeconds(kLongerThanTheBound);
    EXPECT_EQ(topWindowName(), "");
    EXPECT_TRUE(isInGame());
    EXPECT_EQ(standin().requests("game_start").size(), 1u) << "the game was not started again";
    standin().push("sync", {{"news_feed", {{"=list", standin::Json::object()}}}});
    waitUntil([&] { return service<IPlayerState>()->state()->news_feed->list.empty(); });
    service<IFeatureEntries>()->open("news");
    waitUntil([&] { return topWindowName() == "NewsFeedWindow"; });
}

// A tournament's end leaves its prize in the feed, from which the captain claims it; the news stays, greyed.
TEST_F(NewsJourney, ATournamentsPrizeWaitsInTheFeedAndIsPaidWhenClaimed) {
    startAs("veteran");
    tap("TransitionPanel/pvp");
    waitForInterface();
    tap("_subPanel/tournaments");
    waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
    waitForInterface();
    tap("TournamentPreviewWindow/_enterButton_affordable");
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    // The server's clock moves on to the tournament's end, where the captain stands last.
    standin().advance(8 * 3600);
    waitUntil([&] { return newsBadge(); });

    openNews();
    chooseFilter("Reward");
    const std::string prize = "tournaments_1";
    ASSERT_TRUE(item(prize));
    EXPECT_TRUE(showsText("You finished in place 5."));
    EXPECT_FALSE(greyed(item(prize)));
    saveShot("NewsFeedTournamentPrize");

    const int gold = standin().player("wealth.gold").get<int>();
    tap(item(prize)->object()->findDescendant("claimButton"));
    waitUntil([&] { return standin().player("wealth.gold").get<int>() > gold; });
    EXPECT_TRUE(standin().player("tournaments.rewards").empty());
    waitUntil([&] { return item(prize) && item(prize)->object()->findDescendant("doneTitle")->activeSelf(); });
    EXPECT_TRUE(RewardBlender::load()) << "the prize flies out";
    EXPECT_TRUE(greyed(item(prize)));
    EXPECT_FALSE(item(prize)->object()->findDescendant("claimButton")->activeSelf());
    EXPECT_EQ(standin().requests("tournament_claim_rewards").size(), 1U);

    // The captain's VIP bonus grows after the claim: the claimed prize still reads the gold it paid.
    const std::string paid = GUIUtils::formatNumber(standin().player("wealth.gold").get<int>() - gold);
    ASSERT_TRUE(itemShows(prize, paid));
    standin().push("sync", {{"vip_status.bonus_data.payments.currency_bonus", 0.5}});
    waitUntil([&] { return BonusesHelper::GetBonus(false)->vipCurrency.vipPaymentCoef > 0.4f; });
    chooseFilter("All");
    chooseFilter("Reward");
    ASSERT_TRUE(item(prize));
    EXPECT_TRUE(itemShows(prize, paid)) << "a claimed prize shows what was paid, not today's bonus";
}

/// A news that names a hero or a chest opens it as the rest of the game does, with what the news carries.
TEST_F(NewsJourney, AHeroNewsOpensTheHerosCardAndAChestsNewsOpensTheChest) {
    useProfile("veteran");
    standin().editPlayer(
        {{"news_feed",
          {{"list",
            {{"hero",
              {{"type", "feature"}, {"subtype", "new_hero"}, {"created_at", 1767614100}, {"message", "marlow"}}},
             {"chest",
              {{"type", "reward"},
               {"subtype", "booster_unopen"},
               {"created_at", 1767614000},
               {"data", {{"booster_id", "chest_driftwood"}}}}}}}}}});
    start();
    openNews();
    ASSERT_TRUE(item("hero") && item("chest"));
    tap(item("hero")->object()->findDescendant("showButton"));
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("Marlow"));

    pressBack();
    waitUntil([&] { return topWindowName() == "NewsFeedWindow"; }); // the feed waited under the hero's screen
    waitForInterface();
    // The chest came after the start, which would otherwise have opened it by itself.
    standin().editPlayer({{"inventory", {{"by_type", {{"booster", {{"chest_driftwood", 1}}}}}}}});
    chooseFilter("Reward");
    EXPECT_TRUE(showsText("Driftwood Chest")) << "the chest to open is shown by its name";
    tap(item("chest")->object()->findDescendant("showButton"));
    waitUntil([&] { return gui()->currentScreen() && gui()->currentScreen()->name() == "BoosterScreen"; });
    waitUntil([&] { return standin().player("inventory.by_type.booster.chest_driftwood") == 0; });
}

} // namespace
} // namespace tw
