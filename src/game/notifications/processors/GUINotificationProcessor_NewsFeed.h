#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IGameModel;
class INewsFeedModel;
class IPlayerState;

/// Badges the news feed while it holds news newer than its last opening. The feed's window clears the badge.
class GUINotificationProcessor_NewsFeed final : public GUINotificationProcessor {
public:
    GUINotificationProcessor_NewsFeed(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                      Ptr<IPlayerState> playerState, Ptr<INewsFeedModel> newsFeedModel,
                                      Ptr<IGameModel> gameModel);

    void Dispose() override;

private:
    void onDataUpdate();

    Ptr<IPlayerState> _playerState;
    Ptr<INewsFeedModel> _newsFeedModel;
    Ptr<IGameModel> _gameModel;
};

} // namespace tw
