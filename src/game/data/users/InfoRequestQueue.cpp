/*
 * Drives each request from submit to its callback. A request that the cache cannot answer waits in
 * _infoRequests until sendData groups the unsent ones by kind and hands each group to the derived
 * class's sendId. It leaves the queue when completeRequests finds all its ids loaded, when
 * settleBatch answers it, or when it is dropped. isSended ties a request to the current
 * connection: a close resets it, and the next connect sends the request again.
 */
#include "game/data/users/InfoRequestQueue.h"

#include "base/Text.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/server/IServer.h"
#include "game/server/ServerAnswer.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {

InfoRequestQueue::InfoRequestQueue(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler)
    : ServerModel(std::move(log), std::move(server), true), _scheduler(std::move(scheduler)) {
    _server->onConnected += bindWeak(this, &InfoRequestQueue::serverConnected);
    _server->onConnectionClose += bindWeak(this, &InfoRequestQueue::serverConnectionClosed);
}

// A scheduled sendData is left in place; if no new request has come by then, it sends nothing.
void InfoRequestQueue::clear() {
    _infoRequests.clear();
}

void InfoRequestQueue::Dispose() {
    _server->onConnected.removeAll(this);
    _server->onConnectionClose.removeAll(this);
    _scheduler->remove(std::exchange(_sendDataTask, nullptr));
    _infoRequests.clear();
    ServerModel::Dispose();
}

// The callback can run before this returns: a request without ids, or one that the cache
// satisfies, never enters the queue.
void InfoRequestQueue::submit(const Ptr<InfoRequest>& request, bool strongUpdate) {
    if (request->infoIds.empty() || (!strongUpdate && checkDataExists(request->requestingInfoData, request->infoIds))) {
        executeOnComplete(*request);
        return;
    }
    _infoRequests.push_back(request);
    _log->LogFormat(LogTag, "Request info: {0} ({1})", text::join(request->infoIds, ", "), request->requestingInfoData);
    // The first request of a window starts the task and later ones do not push it back: with
    // requests at 0, 20 and 50 ms, all three go out at about 60 ms.
    if (!_sendDataTask) {
        _sendDataTask = _scheduler->schedule(MlsecToReload, bindWeak(this, &InfoRequestQueue::sendData));
    }
}

void InfoRequestQueue::executeOnComplete(const InfoRequest& request) {
    try {
        callBack(request);
    } catch (const std::exception& error) {
        // An exception carries no stack here; its type is the next best clue to where it came from.
        _log->LogErrorFormat(LogTag, "Exception on users update: {0}\n{1}", error.what(), typeName(typeid(error)));
    }
}

// Requests not yet sent are answered too if the ids cover them. With loadedIds a and b, a request
// for a is answered, while one for a and c stays until a single call covers both.
void InfoRequestQueue::completeRequests(const List<std::string>& loadedIds, const Action<const InfoRequest&>& afterEach,
                                        std::optional<RequestingInfoData::RequestingInfoTypes> onlyOfType) {
    // A callback may add requests and remove others.
    List<Ptr<InfoRequest>> newestFirst = _infoRequests.snapshot();
    newestFirst.reverse();
    for (const Ptr<InfoRequest>& request : newestFirst) {
        const bool wanted = !onlyOfType || request->requestingInfoData.type() == *onlyOfType;
        // The removal is tested last because it changes the queue. It fails if an earlier callback
        // has already taken the request out, and it precedes the callback, so a request is not
        // answered twice.
        if (wanted && checkInfoIsLoaded(*request, loadedIds) && _infoRequests.remove(request)) {
            executeOnComplete(*request);
            afterEach.callIfSet(*request);
        }
    }
}

// Another captain's record with a value of the wrong kind harms no one else's: that value alone is left out, the rest
// is taken, and whoever waits for the record is answered.
List<std::string> InfoRequestQueue::mergeData(Object& cache, const Json& serverEvent) const {
    List<std::string> touched;
    try {
        MergeObject::mergeObject(cache, serverEvent, MergeCommand::Merge,
                                 [&touched](const List<std::string>& keys) { touched.append(keys); });
        return touched;
    } catch (const std::exception& error) {
        _log->LogErrorFormat(LogTag, "Can't merge the answer: {0}", error.what());
    }
    for (const MergeObject::Refusal& refusal : MergeObject::mergeObjectRefusingBadValues(cache, serverEvent)) {
        _log->LogErrorFormat(LogTag, "Left out '{0}': {1}", text::join(refusal.keys, "."), refusal.reason);
    }
    // The failed merge may have reported some keys already. The list is rebuilt from the event
    // itself, so a record with a left-out value still counts as loaded.
    touched.clear();
    for (const JsonMember& part : serverEvent.members()) {
        if (part.key != ServerMessageUtility::UsersKey && part.value.isObject()) {
            for (const std::string& key : part.value.keys()) {
                touched.push_back(std::string(MergeObject::getFieldName(key)));
            }
        }
    }
    return touched;
}

bool InfoRequestQueue::checkInfoIsLoaded(const InfoRequest& request, const List<std::string>& loadedIds) {
    return request.infoIds.all([&](const std::string& id) { return loadedIds.contains(id); });
}

void InfoRequestQueue::serverConnected(ServerType serverType) {
    if (serverType == ServerType::UserInfo) {
        sendData();
    }
}

void InfoRequestQueue::serverConnectionClosed(ServerType serverType) {
    if (serverType == ServerType::UserInfo) {
        for (const Ptr<InfoRequest>& request : _infoRequests) {
            request->isSended = false;
        }
    }
}

void InfoRequestQueue::sendBatch(const SMBase& request, const RequestingInfoData& wanted, const List<std::string>& ids,
                                 bool completeOnAnswer) {
    // Captures copies of the kind and the ids, since the parameters are references and the answer
    // may come after the caller's objects are gone.
    const auto onAnswer = [this, wanted, ids, completeOnAnswer](const ServerAnswer& answer) {
        if (answer.error) {
            batchFailed(wanted, ids, answer.errorType);
        } else if (completeOnAnswer) {
            settleBatch(wanted, ids, false);
        }
    };
    _server->sendMessage(request, bindWeak(this, onAnswer), false, false, ListGiveUpMilliseconds);
}

// A closed connection answers "disconnected" once it is no longer ready, and so does a batch given up on a connection
// that still is: only the first will send the requests again.
void InfoRequestQueue::batchFailed(const RequestingInfoData& wanted, const List<std::string>& ids,
                                   const std::string& errorType) {
    const bool comesAgain = errorType == ServerErrorDisconnected && !_server->isServerActive(ServerType::UserInfo);
    if (!comesAgain) {
        _log->LogErrorFormat(LogTag, "No info for {0} ({1}): answered from the cache", text::join(ids, ", "),
                             errorType);
    }
    settleBatch(wanted, ids, comesAgain);
}

void InfoRequestQueue::settleBatch(const RequestingInfoData& wanted, const List<std::string>& ids, bool sendAgain) {
    for (const Ptr<InfoRequest>& request : _infoRequests.snapshot()) {
        // One batch can cover several requests: ids a, b and c settle one for a and b and another
        // for c. An unsent request is passed over, as it still awaits a batch of its own.
        if (!request->isSended || !(request->requestingInfoData == wanted) || !checkInfoIsLoaded(*request, ids)) {
            continue;
        }
        if (sendAgain) {
            request->isSended = false;
        } else if (_infoRequests.remove(request)) {
            executeOnComplete(*request);
        }
    }
}

void InfoRequestQueue::sendData() {
    _sendDataTask.reset();
    // Without a connection the requests stay queued and unmarked; serverConnected calls this
    // again.
    if (!_server->isServerActive(ServerType::UserInfo)) {
        return;
    }

    struct Group {
        RequestingInfoData wanted;
        List<std::string> ids;
    };
    List<Group> groups;
    for (const Ptr<InfoRequest>& request : _infoRequests) {
        if (std::exchange(request->isSended, true)) {
            continue;
        }
        const int index =
            groups.findIndex([&](const Group& group) { return group.wanted == request->requestingInfoData; });
        if (index < 0) {
            groups.push_back({request->requestingInfoData, request->infoIds});
        } else {
            // Requests of one kind for a, b and for b, c become a single batch of a, b, c.
            ObjectUtils::combineListDistinct(groups[index].ids, request->infoIds);
        }
    }
    // Sending starts after the loop over _infoRequests has ended, so a sendId that changes the
    // queue does not disturb an iteration.
    for (const Group& group : groups) {
        sendId(group.wanted, group.ids);
    }
}

} // namespace tw
