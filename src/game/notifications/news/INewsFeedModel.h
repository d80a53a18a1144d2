#pragma once

#include "base/Event.h"
#include "game/notifications/news/NewsFeedRecords.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// The news that the server keeps for the player. The list is worked out against the clock at every call, so it also
/// changes without `onDataUpdate`.
class INewsFeedModel : public virtual IServerModel {
public:
    Event<> onDataUpdate;

    virtual Ptr<NewsFeedSettings> settings() = 0;
    /// `onDone` comes with any answer, also a refusal.
    virtual void callServerForNews(Action<> onDone = {}) = 0;
    /// The news that are due and not expired, latest first, with only the newest of each change of leader.
    virtual List<Ptr<NewsFeedInfoWrapper>> getNews() = 0;
    virtual bool hasNews() = 0;
    /// Replaces the feed with samples, for trying the window without a server.
    virtual void testData() = 0;
};

} // namespace tw
