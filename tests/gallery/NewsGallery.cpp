#include "gallery/Gallery.h"
#include "game/data/player/GONewsFeed.h"
#include "game/gui/core/IGUIManager.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/notifications/news/NewsArticleWindow.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/notifications/news/NewsFeedWindow.h"

namespace tw {
namespace {

/// The stand-in posts its news at the first request.
void loadNews(Gallery& gallery) {
    service<INewsFeedModel>()->callServerForNews();
    gallery.runSeconds(1);
}

} // namespace

GALLERY(NewsFeedWindow) {
    loadNews(*this);
    IoCHelper::instantiate<NewsFeedPresenter>();
}

GALLERY(NewsArticleWindow) {
    loadNews(*this);
    for (const Ptr<NewsFeedInfoWrapper>& news : service<INewsFeedModel>()->getNews()) {
        if (news->info->getSubtype() == GONewsSubtype::game_news) {
            const Ref<NewsArticleWindow> article = service<IGUIManager>()->loadWindow<NewsArticleWindow>();
            article->init(news);
            article->show();
            return;
        }
    }
}

} // namespace tw
