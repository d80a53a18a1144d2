/*
 * Declares the news feed model that gives out the feed's settings and its list of news and, on
 * request, asks the server for news and then runs a callback.
 */
#pragma once

#include "game/notifications/news/INewsFeedModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IServerTime;

class NewsFeedModel final : public ServerModel, public INewsFeedModel {
public:
    NewsFeedModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime);

    Ptr<NewsFeedSettings> settings() override;
    void callServerForNews(Action<> onDone = {}) override;
    List<Ptr<NewsFeedInfoWrapper>> getNews() override;
    // Builds the whole list just to test it, so the answer matches getNews().
    bool hasNews() override { return !getNews().empty(); }
    void testData() override;

private:
    void dataUpdate();

    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    Ptr<NewsFeedSettings> _settings;
};

} // namespace tw
