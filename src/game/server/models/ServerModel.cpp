/*
 * Connects a model to the server's two events and spreads each packet over the model's handlers.
 * The early event reaches only the "before" trackers; the main one goes to the handler of the
 * event's name, then to the user-state handlers with their parts of the diff, and last to the
 * trackers. Exceptions are caught at this level and end in `report`, so they do not travel back
 * into the server's event. The class also sends requests under a key, which blocks a repeat until
 * the answer has come.
 */
#include "game/server/models/ServerModel.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/server/IClientWithUI.h"
#include "game/server/Quern.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

template <class Tracking, class Tracker>
void untrack(Tracking& tracking, const std::string& path, const Tracker& handler) {
    // `find` is used so that cancelling an unknown path does not create an empty entry for it.
    if (auto* handlers = tracking.find(path))
        handlers->remove(handler);
}

} // namespace

// The routers are given `_log` because `log` has already been moved from. This relies on `_log`
// being declared before them in the class, as members are initialised in the order of declaration.
ServerModel::ServerModel(Ptr<ILog> log, Ptr<IServer> server, bool ignoreMergeCommand)
    : _log(std::move(log)),
      _server(std::move(server)),
      _messageRouter(_log, "LogTag", false),
      _userStateHandlers(_log, "LogTag-userState", false),
      _ignoreMergeCommand(ignoreMergeCommand) {
    _server->onData += bind(this, &ServerModel::receiveData);
    _server->onBeforeData += bind(this, &ServerModel::receiveBeforeData);
}

void ServerModel::Dispose() {
    // The flag is set before anything is torn down, so a second or nested call returns at once,
    // and an event that still arrives is ignored by `receiveData` and `receiveBeforeData`.
    if (std::exchange(_disposed, true))
        return;
    // Dropping the subscriptions and handlers may release the last outside reference to this
    // model; this one keeps it alive until the function returns.
    const Ptr<ServerModel> keptToTheEnd = this;
    _server->onData -= bind(this, &ServerModel::receiveData);
    _server->onBeforeData -= bind(this, &ServerModel::receiveBeforeData);
    _messageRouter.shutdown();
    _userStateHandlers.shutdown();
    _userStateTracking.clear();
    _beforeUserStateTracking.clear();
}

void ServerModel::stateChangeTrack(const std::string& path, Tracker handler) {
    stateChangeTrack(path, nullptr, std::move(handler));
}

void ServerModel::stateChangeTrack(const std::string& path, Tracker beforeHandler, Tracker handler) {
    // Either handler may be empty and is then not stored, which is how the shorter overload
    // registers a tracker for the later phase alone.
    if (beforeHandler)
        _beforeUserStateTracking[path].push_back(std::move(beforeHandler));
    if (handler)
        _userStateTracking[path].push_back(std::move(handler));
}

void ServerModel::stateChangeTrackCancel(const std::string& path, const Tracker& handler) {
    untrack(_userStateTracking, path, handler);
}

void ServerModel::stateChangeTrackCancel(const std::string& path, const Tracker& beforeHandler,
                                         const Tracker& handler) {
    if (beforeHandler && !_beforeUserStateTracking.contains(path))
        return;
    untrack(_beforeUserStateTracking, path, beforeHandler);
    untrack(_userStateTracking, path, handler);
}

void ServerModel::addMessageHandler(const std::string& name, const ServerMessageRouter::Handler& handler,
                                    std::string_view methodName) {
    _messageRouter.registerMethod(name, handler, methodName);
}

void ServerModel::addUserStateHandler(const std::string& path, const ServerMessageRouter::Handler& handler,
                                      std::string_view methodName) {
    // A path is a message name too: an event called "autobot" goes to the handler of the path "autobot", whole.
    addMessageHandler(path, handler, methodName);
    _userStateHandlers.registerMethod(path, handler, methodName);
}

void ServerModel::receiveBeforeData(const std::string& command, const Json& serverEvent) {
    try {
        if (!_disposed)
            onBeforeServerData(command, serverEvent);
    } catch (const std::exception& error) {
        report(error);
    }
}

void ServerModel::receiveData(const std::string& command, const Json& serverEvent) {
    try {
        // The `try` spans the whole event: if the handler of the name throws,
        // `onAfterStateChanged`, the user-state handlers and the trackers are skipped for this
        // event.
        if (!_disposed)
            onServerData(command, serverEvent);
    } catch (const std::exception& error) {
        report(error);
    }
}

void ServerModel::onBeforeServerData(const std::string& command, const Json& serverEvent) {
    notifyTrackers(_beforeUserStateTracking, command, ServerMessageUtility::getUserFromEvent(serverEvent));
}

void ServerModel::onServerData(const std::string& command, const Json& serverEvent) {
    onBeforeStateChanged(serverEvent);
    _messageRouter.routeMessage(serverEvent);
    onAfterStateChanged(serverEvent);
    dispatchUserUpdates(command, ServerMessageUtility::getUserFromEvent(serverEvent));
}

void ServerModel::dispatchUserUpdates(const std::string& command, const Json& updates) {
    for (const std::string& path : _userStateHandlers.registeredRouts()) {
        // For the path "clan.info", a diff of {"clan": {"info": {"level": 5}}} calls the handler
        // with {"level": 5}. A path that ends at a number, such as "wealth.gold" with 120, calls
        // nothing, because only objects are passed on.
        const Json value = ObjectUtils::firstByPath(updates, path, _ignoreMergeCommand);
        if (value.isObject())
            _userStateHandlers.routeMessage(path, value);
    }
    notifyTrackers(_userStateTracking, command, updates);
}

void ServerModel::notifyTrackers(const Tracking& tracking, const std::string& command, const Json& updates) {
    // Keys and lists are copied, because a tracker may track or cancel.
    for (const std::string& path : tracking.keys()) {
        const auto notify = [&](const Json& value) {
            for (const Tracker& tracker : tracking.get(path)) {
                // The `try` is inside the loop, so one failing tracker does not keep the others
                // from their call, unlike a failing handler in `dispatchUserUpdates`.
                try {
                    tracker(command, value);
                } catch (const std::exception& error) {
                    report(error);
                }
            }
        };
        ObjectUtils::forAllByPath(updates, bind(this, notify), path);
    }
}

void ServerModel::report(const std::exception& error) {
    // `typeid` of the object, not of the pointer, gives the derived model's type, so the report
    // names the model that failed rather than this base.
    const std::string model = typeName(typeid(*this));
    _log->LogErrorFormat("ServerModel", "A handler of {0} failed: {1}", model, error.what());
    Quern::SendErrorToQuern("ServerModel_handler_exception", {model, error.what()});
    if (followsThePlayersState()) {
        _server->onApplyFailed(model, error.what());
    }
}

void ServerModel::sendOnce(const std::string& key, const SMBase& request, ErrorReceiver onRefused,
                           UserDiffReceiver target, bool filterResponse) {
    // `insert` reports false when the key is already waiting. The request is then dropped
    // silently, and `onRefused` is not called. The set is shared with `sendOnceWithAnswer`, so the
    // same key used in both blocks across them.
    if (!_underWay.insert(key).second) {
        return;
    }
    // The key is captured by value, since the caller's string may be gone when the answer comes.
    // Until this runs, the key stays blocked.
    const auto answered = bind(this, [this, key] { _underWay.erase(key); });
    _server->sendMessage(request, std::move(target), std::move(onRefused), filterResponse, answered,
                         service<IClientWithUI>()->answerBound());
}

void ServerModel::sendOnceWithAnswer(const std::string& key, const SMBase& request, AnswerReceiver onAnswer) {
    if (!_underWay.insert(key).second) {
        return;
    }
    const auto answered = bind(this, [this, key, onAnswer](const ServerAnswer& answer) {
        // The key is freed before the receiver runs, so `onAnswer` may itself send a new request
        // under the same key.
        _underWay.erase(key);
        onAnswer.callIfSet(answer);
    });
    _server->sendMessage(request, answered, false, true, service<IClientWithUI>()->answerBound());
}

} // namespace tw
