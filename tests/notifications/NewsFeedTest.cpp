/*
 * Checks which news the feed model lists and in what order, how a news request ends, and which
 * reward a news item shows. The fixture fixes the server time at 1000, and the tests push news
 * into the player's document and read it back through the model or, for rewards, straight from the
 * player's state. Time matters throughout, because start and expiry times are compared with that
 * clock.
 */
#include "base/Text.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/notifications/news/NewsFeedViewItem.h"
#include "game/server/IServerTime.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;

class NewsFeed : public GameTest {
protected:
    NewsFeed() {
        installSampleData();
        service<IServerTime>()->updateKnownServerTime(1000);
    }

    List<std::string> listed() const {
        return _model->getNews().map([](const Ptr<NewsFeedInfoWrapper>& news) { return news->ident; });
    }

    // As a member initializer this runs before the constructor's body, so the model exists before
    // the sample data is installed and the clock is set.
    Ptr<INewsFeedModel> _model = service<INewsFeedModel>();
};

TEST_F(NewsFeed, ListsWhatIsDueLatestFirstWithOneLeaderOfEachKind) {
    // At time 1000 a start of 1000 is due and an expiry of 1000 is over. "starting" comes first
    // through its start time, although it was created at 1. "gone" is the newest user leader at 40
    // but has expired, so "leader" at 30 wins over "former" at 20; "clan" at 25 beats
    // "former_clan" at 5 in the same way.
    server().push("sync", R"({'news_feed.list': {
        'old': {'type': 'feature', 'subtype': 'patchnote', 'created_at': 10},
        'starting': {'created_at': 1, 'start_time': 1000, 'expiration_time': 1005},
        'future': {'start_time': 1003},
        'expired': {'expiration_time': 1000},
        'leader': {'subtype': 'user_change_leader', 'created_at': 30},
        'former': {'subtype': 'user_change_leader', 'created_at': 20},
        'gone': {'subtype': 'user_change_leader', 'created_at': 40, 'expiration_time': 50},
        'former_clan': {'subtype': 'clan_change_leader', 'created_at': 5},
        'clan': {'subtype': 'clan_change_leader', 'created_at': 25}}})");
    EXPECT_THAT(listed(), ElementsAre("starting", "leader", "clan", "old"));
    // The last item is "old", and its title key is made from its subtype.
    EXPECT_EQ(_model->getNews().back()->settings->title_l10n, "news/patchnote/title");

    // Five seconds bring the clock to 1005: "starting" reaches its expiry, and "future", due since
    // 1003, takes its place at the top.
    advance(5000);
    EXPECT_THAT(listed(), ElementsAre("future", "leader", "clan", "old"));
}

TEST_F(NewsFeed, TheRequestEndsWhateverTheAnswer) {
    List<std::string> calls;
    _model->onDataUpdate += [&] { calls.push_back("update"); };
    // The callback runs on a refusal too, but without an update before it. The second request can
    // go out only because the first has ended.
    _model->callServerForNews([&] { calls.push_back("refused"); });
    server().refuse("news_feed", "busy");
    EXPECT_FALSE(_model->hasNews());

    _model->callServerForNews([&] { calls.push_back("done"); });
    server().answer("news_feed", "{'news_feed.list.a.created_at': 1}");
    // On success the listeners are told before the caller's own callback.
    EXPECT_THAT(calls, ElementsAre("refused", "update", "done"));
    EXPECT_TRUE(_model->hasNews());
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// Without VIP bonus data there is no bonus to add, and the reward still shows, as it is.
TEST_F(NewsFeed, ARewardShowsPlainWhereThereIsNoBonusAndWithoutOneWhereThereIsNoReward) {
    server().push("sync", R"({'news_feed.list': {
        'hunt': {'type': 'reward', 'subtype': 'treasure_hunt', 'created_at': 900, 'data': {'reward_info': [['gold', 700]]}},
        'pay': {'type': 'reward', 'subtype': 'mercenary', 'created_at': 900, 'data': {'reward_info': [['gold', 50]]}},
        'notice': {'type': 'feature', 'subtype': 'patchnote', 'created_at': 900}}})");
    const auto shown = [&](const std::string& ident) {
        const Ptr<GONewsFeedEvent> news = service<IPlayerState>()->state()->news_feed->list.get(ident);
        const Ptr<RecompenseHelper> reward = NewsFeedViewItem::shownReward(*news);
        // -1 stands for no reward at all, so it cannot be mistaken for a reward of 0 gold.
        return reward ? reward->gold : -1;
    };
    EXPECT_EQ(shown("hunt"), 700);
    EXPECT_EQ(shown("pay"), 50);
    EXPECT_EQ(shown("notice"), -1);
}

// An open reward carries today's bonus; a claimed one shows what the server says it paid, and without that record the
// reward as offered, never with a bonus added afterwards.
TEST_F(NewsFeed, AClaimedRewardShowsWhatWasPaidAndAnOpenOneTodaysBonus) {
    // Both "paid" and "unrecorded" carry an expiration_time, which "open" lacks. A bonus of 0.1 on
    // 4000 would be 400, yet the gold of "open" stays 4000, because the bonus is kept apart in
    // vipInfo. "paid" takes its 4200 from paid_reward and not from reward_info.
    server().push("sync", R"({'vip_status': {'bonus_data': {'payments': {'currency_bonus': 0.1}}}, 'news_feed.list': {
        'open': {'type': 'reward', 'subtype': 'treasure_hunt', 'created_at': 900, 'data': {'reward_info': [['gold', 4000]]}},
        'paid': {'type': 'reward', 'subtype': 'treasure_hunt', 'created_at': 900, 'expiration_time': 5000,
                 'data': {'reward_info': [['gold', 4000]], 'paid_reward': [['gold', 4200]]}},
        'unrecorded': {'type': 'reward', 'subtype': 'tournaments', 'created_at': 900, 'expiration_time': 5000,
                       'data': {'reward_info': [['gold', 4000]]}}}})");
    const struct {
        const char* ident;
        int gold;
        bool withBonus;
    } cases[] = {{"open", 4000, true}, {"paid", 4200, false}, {"unrecorded", 4000, false}};
    for (const auto& [ident, gold, withBonus] : cases) {
        SCOPED_TRACE(ident);
        const Ptr<GONewsFeedEvent> news = service<IPlayerState>()->state()->news_feed->list.get(ident);
        const Ptr<RecompenseHelper> reward = NewsFeedViewItem::shownReward(*news);
        // Fatal on purpose of the lines below, which dereference the reward.
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->gold, gold);
        EXPECT_EQ(reward->vipInfo != nullptr, withBonus);
    }
}

} // namespace
} // namespace tw
