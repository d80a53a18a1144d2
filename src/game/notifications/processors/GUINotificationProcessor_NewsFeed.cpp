/*
 * Badges the news feed by comparing the show times of its items with the time of the last opening,
 * which is kept on the device. The check runs once at construction and again whenever the model
 * reports new data. It can raise the badge but does not take it away.
 */
#include "game/notifications/processors/GUINotificationProcessor_NewsFeed.h"

#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/notifications/news/INewsFeedModel.h"

namespace tw {
namespace {

constexpr char kNewsFeedId[] = "NewsFeed";

} // namespace

GUINotificationProcessor_NewsFeed::GUINotificationProcessor_NewsFeed(Ptr<IGUINotificationAggregator> aggregator,
                                                                     Ptr<ILog> log, Ptr<IServer> server,
                                                                     Ptr<IPlayerState> playerState,
                                                                     Ptr<INewsFeedModel> newsFeedModel,
                                                                     Ptr<IGameModel> gameModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _newsFeedModel(std::move(newsFeedModel)),
      _gameModel(std::move(gameModel)) {
    // Subscribed before the server is asked, so that an answer cannot arrive unheard; the direct
    // call in between handles news that the model already holds.
    _newsFeedModel->onDataUpdate += bind(this, &GUINotificationProcessor_NewsFeed::onDataUpdate);
    onDataUpdate();
    _newsFeedModel->callServerForNews();
}

void GUINotificationProcessor_NewsFeed::Dispose() {
    GUINotificationProcessor::Dispose();
    // Takes back the handler added in the constructor, so it must name the same object and method.
    _newsFeedModel->onDataUpdate -= bind(this, &GUINotificationProcessor_NewsFeed::onDataUpdate);
}

/// Without a record of an opening, any news at all is new.
void GUINotificationProcessor_NewsFeed::onDataUpdate() {
    const Ptr<NewsFeedStoreInfo> stored = _gameModel->localLoad<NewsFeedStoreInfo>(NewsFeedStoreInfo::SavePath);
    const std::int64_t lastSeen = stored ? stored->lastSeen : 0;
    const List<Ptr<NewsFeedInfoWrapper>> news = _newsFeedModel->getNews();
    // The comparison is strict: with lastSeen 100, an item shown at 100 is old and one at 101 is
    // new. Items without info are passed over.
    const bool unseen = news.any(
        [&](const Ptr<NewsFeedInfoWrapper>& item) { return item->info && item->info->show_time() > lastSeen; });
    if (unseen || (lastSeen == 0 && !news.empty())) {
        _guiNotificationAggregator->notificationsForType(NotificationType::NewsFeed, {kNewsFeedId});
    }
}

} // namespace tw
