/*
 * Shows the news feed, its filters and a single article. Each entry first asks for the news and
 * gives the reply time to arrive, then opens the feed or picks an article from the model. Reward
 * news is written straight into the player's state after that load, so the feed finds it when the
 * presenter starts.
 */
#include "gallery/Gallery.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/notifications/news/NewsArticleWindow.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/notifications/news/NewsFeedWindow.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

/// The stand-in posts its news at the first request.
void loadNews(Gallery& gallery) {
    service<INewsFeedModel>()->callServerForNews();
    gallery.runSeconds(1);
}

/// The stand-in posts no reward news: a place won in a tournament, and a chest still to open.
void addRewardNews() {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    // A reference to the feed in the live state, so the entries set below are what the model's
    // readers see.
    const Ptr<GONewsFeed>& feed = service<IPlayerState>()->state()->news_feed;
    const auto prize = make<GONewsFeedEvent>();
    prize->type = "reward";
    prize->subtype = "tournaments";
    prize->short_message = "2";
    prize->created_at = now;
    prize->data = make<GONewsFeedEventData>();
    // The data and its reward info are made here before anything is written through them.
    prize->data->reward_info = make<RecompenseHelper>();
    prize->data->reward_info->byType(Recompense::premium, 50);
    prize->data->reward_info->inventory.set("chest_doubloons", 2);
    feed->list.set("gallery_prize", prize);
    const auto chest = make<GONewsFeedEvent>();
    chest->type = "reward";
    chest->subtype = "booster_unopen";
    // One less than the prize's time, so the two never tie and the prize is the newer.
    chest->created_at = now - 1;
    chest->data = make<GONewsFeedEventData>();
    chest->data->booster_id = "chest_figurehead";
    feed->list.set("gallery_chest", chest);
}

} // namespace

GALLERY(NewsFeedWindow) {
    loadNews(*this);
    IoCHelper::instantiate<NewsFeedPresenter>();
}

GALLERY_VARIANT(NewsFeedWindow, Filters) {
    loadNews(*this);
    IoCHelper::instantiate<NewsFeedPresenter>();
    // The taps name their targets by a path under this window, so it has to be on top before the
    // first of them.
    runUntil([&] { return topWindowName() == "NewsFeedWindow"; });
    tap("NewsFeedWindow/FilterButton");
}

GALLERY_VARIANT(NewsFeedWindow, Rewards) {
    loadNews(*this);
    addRewardNews();
    IoCHelper::instantiate<NewsFeedPresenter>();
    runUntil([&] { return topWindowName() == "NewsFeedWindow"; });
    tap("NewsFeedWindow/FilterButton");
    // The filter options are opened by the tap before, so the order of the two matters.
    tap("NewsFeedWindow/FilterOptions/Reward");
}

GALLERY(NewsArticleWindow) {
    loadNews(*this);
    for (const Ptr<NewsFeedInfoWrapper>& news : service<INewsFeedModel>()->getNews()) {
        if (news->info->getSubtype() == GONewsSubtype::game_news) {
            const Ref<NewsArticleWindow> article = service<IGUIManager>()->loadWindow<NewsArticleWindow>();
            article->init(news);
            article->show();
            // Only the first piece of game news is opened; without the return, each further one
            // would load another window. If there is none, the entry ends with no article shown.
            return;
        }
    }
}

} // namespace tw
