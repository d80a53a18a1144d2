/*
 * Serves the news feed out of the player's state and keeps no list of its own. A change under
 * "news_feed.list" raises onDataUpdate, and listeners then call getNews, which filters the stored
 * news by the server's clock, thins out the changes of leader, attaches settings and sorts.
 * callServerForNews only asks for news and reports that an answer came. testData writes samples
 * into the same state, so they take the same path as real news.
 */
#include "game/notifications/news/NewsFeedModel.h"

#include "base/Format.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

using NewsList = List<Ptr<NewsFeedInfoWrapper>>;

// The start is inclusive and the expiration exclusive; an expiration of 0 or less means that the
// news never expires. With a start of 100 and an expiration of 200, a news is current from 100 to
// 199 and gone at 200.
bool isCurrent(const GONewsFeedEvent& news, std::int64_t now) {
    return news.start_time <= now && (news.expiration_time <= 0 || news.expiration_time > now);
}

/// Of the changes of one leader only the newest is listed: this drops an older one, or refuses `news` for a newer.
bool makeRoomFor(const GONewsFeedEvent& news, NewsList& listed) {
    const GONewsSubtype subtype = news.getSubtype();
    if (subtype != GONewsSubtype::clan_change_leader && subtype != GONewsSubtype::user_change_leader) {
        return true;
    }
    // The match is by subtype, so a change of clan leader and one of user leader do not displace
    // each other. One rival is the most there can be, since each listed news has passed through
    // here.
    const int rival = listed.findIndex([&](const auto& other) { return other->info->subtype == news.subtype; });
    if (rival < 0) {
        return true;
    }
    // The feed need not be in order of time: after 50, a news created at 70 takes its place, and
    // one of 60 is then refused. On a tie the one visited later wins.
    const bool isNewest = listed[rival]->info->created_at <= news.created_at;
    if (isNewest) {
        listed.removeAt(rival);
    }
    return isNewest;
}

struct SampleNews {
    GONewsType type;
    GONewsSubtype subtype;
    const char* shortMessage = "";
    const char* message = "";
    int lifetime = 0; ///< seconds; 0 for ever
};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kSampleReward = 10;

using Kind = GONewsSubtype;
// The position sets the age: testData makes each sample one hour older than the one before it.
constexpr SampleNews kSamples[] = {
    {GONewsType::feature, Kind::patchnote, "[EN]Fresh tar on every hull[/EN]", "[EN]We have plugged the leaks.[/EN]"},
    {GONewsType::feature, Kind::game_news, "[EN]The well is rising[/EN]", "[EN]More wrecks have surfaced.[/EN]", kDay},
    {GONewsType::feature, Kind::shop_update},
    {GONewsType::feature, Kind::new_ship},
    {GONewsType::feature, Kind::new_hero, "", "marlow"},
    {GONewsType::feature, Kind::holyday_offer, "", "", kHour},
    {GONewsType::alert, Kind::no_social},
    {GONewsType::alert, Kind::maintainance, "", "", 10 * kMinute},
    {GONewsType::announcement, Kind::event_mercenary, "", "", kDay},
    {GONewsType::announcement, Kind::event_treasure_hunt, "", "", kDay},
    {GONewsType::announcement, Kind::weekly_start},
    {GONewsType::announcement, Kind::weekly_end, "", "", kHour},
    {GONewsType::announcement, Kind::event_faction_event},
    {GONewsType::announcement, Kind::event_coupling},
    {GONewsType::ladder, Kind::user_change_leader, "2001"},
    {GONewsType::ladder, Kind::user_change_leader, "2002"},
    {GONewsType::reward, Kind::treasure_hunt},
    {GONewsType::reward, Kind::mercenary},
    {GONewsType::reward, Kind::tournaments, "2"},
    {GONewsType::reward, Kind::clan_salary},
};

// The age moves only created_at, while the lifetime counts from now. The holyday_offer sample,
// sixth in the table, is thus created five hours ago and still has its full hour to run.
Ptr<GONewsFeedEvent> makeNews(const SampleNews& sample, std::int64_t now, std::int64_t age) {
    const auto news = make<GONewsFeedEvent>();
    news->type = toString(sample.type);
    news->subtype = toString(sample.subtype);
    news->short_message = sample.shortMessage;
    news->message = sample.message;
    news->created_at = now - age;
    news->expiration_time = sample.lifetime > 0 ? now + sample.lifetime : 0;
    if (sample.type == GONewsType::reward) {
        const Recompense currency = sample.subtype == Kind::clan_salary ? Recompense::clan_points : Recompense::premium;
        news->data = make<GONewsFeedEventData>();
        news->data->reward_info = make<RecompenseHelper>();
        news->data->reward_info->byType(currency, kSampleReward);
    }
    return news;
}

} // namespace

NewsFeedModel::NewsFeedModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                             Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    handleUserState<&NewsFeedModel::dataUpdate>("news_feed.list");
}

// Made on first use and then kept, so later calls share one instance.
Ptr<NewsFeedSettings> NewsFeedModel::settings() {
    if (!_settings) {
        _settings = IoCHelper::instantiate<NewsFeedSettings>();
    }
    return _settings;
}

void NewsFeedModel::callServerForNews(Action<> onDone) {
    // A window that opens with the answer must not wait for good on one that the server loses: it is given up, rather
    // than the tap seeming lost. The notices' own refresh waits for nothing and takes no bound.
    const int64_t bound = onDone ? service<IClientWithUI>()->answerBound() : 0;
    // The callback carries no news and ignores what the answer says; whoever waits for it reads
    // the result through getNews.
    _server->sendMessage(
        NF_GetNews(), [onDone] { onDone.callIfSet(); }, false, true, bound);
}

NewsList NewsFeedModel::getNews() {
    NewsList listed;
    const Ptr<GONewsFeed> feed = _playerState->state()->news_feed;
    if (!feed) {
        return listed;
    }
    const std::int64_t now = _serverTime->nowTimestamp();
    for (const auto& [id, news] : feed->list) {
        // makeRoomFor must come last, because it may remove a listed news. Run before isCurrent,
        // an expired or future change of leader could push out a current one and then not be
        // listed itself.
        if (news && isCurrent(*news, now) && makeRoomFor(*news, listed)) {
            const auto wrapper = make<NewsFeedInfoWrapper>();
            wrapper->ident = id;
            wrapper->info = news;
            wrapper->settings = settings()->forNews(*news);
            listed.push_back(wrapper);
        }
    }
    // Negating the time turns an ascending sort into latest first: 300 and 100 become -300 and
    // -100.
    listed.sortBy([](const Ptr<NewsFeedInfoWrapper>& news) { return -news->info->show_time(); });
    return listed;
}

// Overwrites the feed in the player's state, making one if there is none. Of the two
// user_change_leader samples, 14 and 15 hours old, getNews keeps just the younger, "2001".
void NewsFeedModel::testData() {
    Ptr<GONewsFeed>& feed = _playerState->state()->news_feed;
    if (!feed) {
        feed = make<GONewsFeed>();
    }
    feed->list.clear();
    for (const SampleNews& sample : kSamples) {
        // Taken before the insertion, so keys and ages both start at 0.
        const int index = feed->list.count();
        feed->list.set(toString(index), makeNews(sample, _serverTime->nowTimestamp(), index * kHour));
    }
    onDataUpdate();
}

// Stays silent while the state has no feed at all; an empty feed still raises the event, so that a
// window can drop its last news.
void NewsFeedModel::dataUpdate() {
    if (_playerState->state()->news_feed) {
        onDataUpdate();
    }
}

} // namespace tw
