#pragma once

#include "base/Ptr.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/notifications/news/NewsFeedRecords.h"

namespace tw {

class IClansLibrary;
class IGameModel;
class IGUIManager;
class IGUINotificationAggregator;
class INewsFeedModel;
class IOfferModel;
class IPlayerState;
class IQuestsModel;
class IScheduler;
class ISchedulerTask;
class IServerTime;
class NewsFeedWindow;
enum class NewsFeedFilter;

/// Opens the news feed as it is made, marks it seen, keeps its list current while it is open, and carries out what
/// the player asks of a news: open what it announces, or claim its reward.
class NewsFeedPresenter : public virtual Object {
public:
    NewsFeedPresenter(Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager, Ptr<INewsFeedModel> newsFeedModel,
                      Ptr<IPlayerState> playerState, Ptr<IOfferModel> offerModel, Ptr<IQuestsModel> questsModel);

    /// The entry that opening a news of this kind leads to, with what it needs to know; none for the kinds that the
    /// feed shows itself (articles, messages) or that lead nowhere.
    static std::optional<EntryLink> entryLink(const GONewsFeedEvent& news);

private:
    void showView();
    void markSeen();
    void updateView();
    void updateCleanUp();
    void updateClanInfo(const List<Ptr<NewsFeedInfoWrapper>>& news);
    void showOffer();
    void storeFilter(NewsFeedFilter filter);
    void onOpen(const Ptr<NewsFeedInfoWrapper>& news);
    void onClaim(const Ptr<NewsFeedInfoWrapper>& news);
    void shutDown();

    Ptr<IGameModel> _gameModel;
    Ptr<IGUIManager> _guiManager;
    Ptr<INewsFeedModel> _newsFeedModel;
    Ptr<IPlayerState> _playerState;
    Ptr<IOfferModel> _offerModel;
    Ptr<IQuestsModel> _questsModel;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IClansLibrary> _clans;
    LazyInjection<IServerTime> _serverTime;
    LazyInjection<IGUINotificationAggregator> _notifications;
    LazyInjection<IFeatureEntries> _entries;

    Ref<NewsFeedWindow> _view;
    Ptr<ISchedulerTask> _cleanUp;
};

} // namespace tw
