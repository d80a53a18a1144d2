#pragma once

#include "game/data/profile/GOUserInfo.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IScheduler;
class ISchedulerTask;
struct SMBase;

/// The part of `UserInfoLoader` that does not depend on what is loaded: it gathers requests to the user-info server
/// for a moment, sends one for each kind, and sends the unanswered ones again on a new connection.
class InfoRequestQueue : public ServerModel {
public:
    static constexpr char LogTag[] = "UserInfoModel";
    static constexpr int MlsecToReload = 60;

    /// Drops the waiting requests; their callbacks are never called.
    virtual void clear();
    void Dispose() override;

protected:
    struct InfoRequest : virtual Object {
        List<std::string> infoIds;
        RequestingInfoData requestingInfoData;
        bool isSended = false; ///< on the current connection
    };

    InfoRequestQueue(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler);

    /// Whether the cache is good enough to answer at once.
    virtual bool checkDataExists(const RequestingInfoData& /*wanted*/, const List<std::string>& /*ids*/) {
        return false;
    }
    virtual void sendId(const RequestingInfoData& wanted, const List<std::string>& ids) = 0;
    /// Sends one batch of ids. The answer's events reach the handlers; a refusal, or a batch given up while the
    /// connection stays, answers the batch's requests from the cache, so that nobody waits for good. After a lost
    /// connection they go again on the next one. With `completeOnAnswer`, an answer that leaves out some ids answers
    /// the batch's requests as well.
    void sendBatch(const SMBase& request, const RequestingInfoData& wanted, const List<std::string>& ids,
                   bool completeOnAnswer = false);
    virtual void callBack(const InfoRequest& request) = 0;

    /// Answers from the cache, or queues the request.
    void submit(const Ptr<InfoRequest>& request, bool strongUpdate);
    /// Calls back; what the callback throws is logged.
    void executeOnComplete(const InfoRequest& request);
    /// Answers and drops the requests that `loadedIds` cover, newest first. `afterEach` follows each callback. With
    /// `onlyOfType`, requests of other kinds stay queued.
    void completeRequests(const List<std::string>& loadedIds, const Action<const InfoRequest&>& afterEach = {},
                          std::optional<RequestingInfoData::RequestingInfoTypes> onlyOfType = std::nullopt);

    /// Merges the event into the cache record and gives the keys that it touched in the record's maps.
    List<std::string> mergeData(Object& cache, const Json& serverEvent) const;
    /// Other captains' records are the cache's own: a failure leaves the player's state as it was.
    bool followsThePlayersState() const override { return false; }
    static bool checkInfoIsLoaded(const InfoRequest& request, const List<std::string>& loadedIds);

    List<Ptr<InfoRequest>> _infoRequests;

private:
    void serverConnected(ServerType serverType);
    void serverConnectionClosed(ServerType serverType);
    void sendData();
    void batchFailed(const RequestingInfoData& wanted, const List<std::string>& ids, const std::string& errorType);
    /// Answers the sent requests of the batch from the cache, or marks them to be sent again.
    void settleBatch(const RequestingInfoData& wanted, const List<std::string>& ids, bool sendAgain);

    Ptr<IScheduler> _scheduler;
    Ptr<ISchedulerTask> _sendDataTask;
};

} // namespace tw
