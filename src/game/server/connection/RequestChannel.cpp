#include "game/server/connection/RequestChannel.h"

#include "engine/ui/events/TapHolds.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/settings/ISettings.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

constexpr char LogTag[] = "TidewellServer";
/// Events of this name reach no listener.
constexpr char kPingEvent[] = "ping";

std::string nameOf(const Json& event) {
    return ServerMessageUtility::getCommandFromEvent(event).value_or("");
}

ServerAnswer failure(std::string errorType) {
    return {true, std::move(errorType), {}};
}

ServerAnswer lineLost() {
    return {true, ServerErrorDisconnected, {}, true};
}

} // namespace

RequestChannel::RequestChannel(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread, Ptr<IScheduler> scheduler,
                               Ptr<IServerTime> serverTime, Ptr<ISettings> settings, ServerType type,
                               IServer* listeners, Action<const SMBase&> transmit)
    : _log(std::move(log)),
      _homeThread(std::move(homeThread)),
      _scheduler(std::move(scheduler)),
      _serverTime(std::move(serverTime)),
      _settings(std::move(settings)),
      _type(type),
      _listeners(listeners),
      _transmit(std::move(transmit)) {}

void RequestChannel::sendMessage(SMBase message) {
    message.cmd_id = _clientMessageCounter++;
    holdTappedControl(static_cast<int>(message.cmd_id));
    _transmit(message);
}

void RequestChannel::sendMessage(const SMBase& message, AnswerReceiver receiver, bool checkSlowConnection,
                                 int64_t giveUpAfter) {
    const auto waitsUnderSameName = [&message](const Ptr<MessageTask>& other) {
        return other->byName && other->command == message.name;
    };
    if (message.answerByName() && _waiting.any(waitsUnderSameName))
        throw Error(format("The request '{0}' is still waiting for its answer", message.name));

    const auto task = make<MessageTask>();
    task->command = message.name;
    task->id = _clientMessageCounter;
    task->byName = message.answerByName();
    task->receiver = std::move(receiver);
    if (checkSlowConnection) {
        const auto notice = [this, waiting = Weak<MessageTask>(task)] {
            if (waiting)
                noticeSlow(*waiting);
        };
        task->slowNotice = _scheduler->schedule(SLOW_RESPONSE_TIMEOUT, bindWeak(this, notice));
    }
    if (giveUpAfter > 0) {
        const auto expire = [this, waiting = Weak<MessageTask>(task), giveUpAfter] {
            if (waiting)
                giveUp(waiting.lock(), giveUpAfter);
        };
        task->giveUp = _scheduler->schedule(giveUpAfter, bindWeak(this, expire));
    }
    _waiting.push_back(task);
    sendMessage(message);
    if (const auto hold = _tapHolds.extract(task->id)) {
        task->tapHold = hold.mapped();
    }
}

void RequestChannel::deliverEvents(const ServerAnswer& answer, const std::string& onlyCommand,
                                   const UserDiffReceiver& target, const ErrorReceiver& onServerError) {
    if (answer.error) {
        onServerError.callIfSet(answer.errorType);
        return;
    }
    for (const Json& event : answer.eventList.items()) {
        const std::optional<std::string> name = ServerMessageUtility::getCommandFromEvent(event);
        const Json user = ServerMessageUtility::getUserFromEvent(event);
        if (!name || user.isNull()) {
            _log->LogErrorFormat(LogTag, "[{0}] {1}", serverTypeName(_type), ServerMessageParseError);
            onServerError.callIfSet(ServerMessageParseError);
            return;
        }
        if (onlyCommand.empty() || *name == onlyCommand)
            target.callIfSet(*name, user);
    }
}

template <class Predicate>
Ptr<RequestChannel::MessageTask> RequestChannel::take(Predicate matches) {
    const int index = _waiting.findIndex([&matches](const Ptr<MessageTask>& task) { return matches(*task); });
    return index < 0 ? nullptr : _waiting.removeAt(index);
}

void RequestChannel::processServerData(const Json& serverData) {
    if (_type == ServerType::Game && serverData["srv_time"].isInteger())
        _serverTime->updateKnownServerTime(serverData["srv_time"].asLong());

    const int requestId = serverData["cmd_id"].intOr(0);
    if (dropsLateAnswer(requestId))
        return;
    if (serverData["events"].isArray()) {
        dispatchEvents(serverData["events"], requestId);
        return;
    }
    // A refusal names no event, so it finds even a request that is answered by name through its number.
    const bool refusal = serverData["name"].optionalString() == "FAIL";
    const auto isAnswered = [=](const MessageTask& task) { return task.id == requestId && (refusal || !task.byName); };
    // A refusal without a type gives an empty one: the answer's error flag already tells a refusal, and a reader only
    // compares the type with the names it handles, none of which is empty, so none and "" read alike to every one.
    if (const Ptr<MessageTask> task = take(isAnswered))
        giveAnswer(*task, failure(serverData["type"].stringOr("")));
    if (refusal)
        letGoOfTappedControl(requestId, false);
}

void RequestChannel::dispatchEvents(const Json& events, int requestId) {
    // A refusal of one part of an answer; the rest stands, and the listeners get it all as ever.
    for (const Json& event : events.items()) {
        if (nameOf(event) == "FAIL")
            _log->LogErrorFormat(LogTag, "[{0}] The server refused a part of its answer to {1}: '{2}'",
                                 serverTypeName(_type), requestId, event["type"].stringOr(""));
    }
    queueListeners(&IServer::onBeforeData, events);
    queueListeners(&IServer::onData, events);

    const ServerAnswer answer{false, {}, events};
    if (const auto numbered = take([=](const MessageTask& task) { return !task.byName && task.id == requestId; })) {
        queueAnswer(numbered, answer);
    } else {
        for (const Json& event : events.items()) {
            const std::string name = nameOf(event);
            if (const auto named = take([&](const MessageTask& task) { return task.byName && task.command == name; }))
                queueAnswer(named, answer);
        }
    }
    letGoOfTappedControl(requestId, true);
    _homeThread->execute(bindWeak(_listeners, [server = _listeners] { server->onDispatched(); }));
}

void RequestChannel::queueListeners(Event<const std::string&, const Json&> IServer::*listeners, const Json& events) {
    for (const Json& event : events.items()) {
        const std::string name = nameOf(event);
        if (event.isObject() && name != kPingEvent) {
            const auto raise = [this, server = _listeners, listeners, name, event] {
                try {
                    ((*server).*listeners)(name, event);
                } catch (const std::exception& error) {
                    reportApplyFailure(name, error);
                }
            };
            _homeThread->execute(bindWeak(this, raise));
        }
    }
}

void RequestChannel::answerAllDisconnected() {
    _tapHolds.clear();
    for (const Ptr<MessageTask>& task : std::exchange(_waiting, {}))
        giveAnswer(*task, lineLost());
}

// The new session starts with an empty buffer, so nothing sent in the old one will ever be answered. A request merely
// dropped would leave its receiver waiting for good, and with it an input block or a window that waits on the answer:
// each is told "disconnected", as when the connection closes, and its caller takes the way it has for a lost answer.
void RequestChannel::restart() {
    _clientMessageCounter = 1;
    _givenUp.clear();
    _tapHolds.clear();
    for (const Ptr<MessageTask>& task : std::exchange(_waiting, {}))
        queueAnswer(task, lineLost());
}

void RequestChannel::noticeSlow(MessageTask& task) {
    _log->LogFormat(LogTag, "[{0}] Slow command: {1}", serverTypeName(_type), task.command);
    task.slow = true;
    _listeners->connectionStateCallback(false, task.command);
}

// The answer may have gone to a socket that the connection has left, or the server may have lost the request: either
// way nothing else would ever release whoever waits for it.
void RequestChannel::giveUp(const Ptr<MessageTask>& task, int64_t waited) {
    if (!_waiting.remove(task))
        return;
    _givenUp.emplace(task->id, task->command);
    _log->LogErrorFormat(LogTag, "[{0}] No answer to '{1}' in {2} ms: given up", serverTypeName(_type), task->command,
                         waited);
    giveAnswer(*task, lineLost());
    _listeners->onRequestGivenUp(_type, task->command);
}

bool RequestChannel::dropsLateAnswer(int requestId) {
    const auto late = _givenUp.find(requestId);
    if (requestId == 0 || late == _givenUp.end())
        return false;
    _log->LogFormat(LogTag, "[{0}] Dropped the late answer to '{1}', which had been given up", serverTypeName(_type),
                    late->second);
    _givenUp.erase(late);
    return true;
}

void RequestChannel::queueAnswer(const Ptr<MessageTask>& task, const ServerAnswer& answer) {
    _homeThread->execute(bind(this, [this, task, answer] { giveAnswer(*task, answer); }));
}

// A failing receiver must not cost the other requests their answers, nor keep a fatal error from closing. What it has
// applied of the answer is unknown, so the facade's listeners hear of it and take the document anew.
void RequestChannel::giveAnswer(MessageTask& task, const ServerAnswer& answer) {
    _scheduler->remove(task.slowNotice);
    _scheduler->remove(task.giveUp);
    // Let go before the receiver runs: what it shows may well invite the next tap. An answer settles its control for a
    // moment; a refusal or a loss is told, over the control, so the control is free at once.
    const Ptr<TapHold> hold = std::exchange(task.tapHold, nullptr);
    if (!answer.error) {
        TapHolds::letGo(hold);
    }
    try {
        if (task.slow)
            _listeners->connectionStateCallback(true, task.command);
        task.receiver.callIfSet(answer);
    } catch (const std::exception& error) {
        reportApplyFailure(task.command, error);
    }
}

// At most as long as a request that holds the input waits: an answer lost on a line that stays up must not keep its
// control for good.
void RequestChannel::holdTappedControl(int requestId) {
    const Ptr<LocalSettings> local = _settings->localSettings();
    const int bound = local ? local->blockedRequestTimeout : LocalSettings().blockedRequestTimeout;
    if (Ptr<TapHold> hold = TapHolds::holdTapped(static_cast<float>(bound) / 1000)) {
        _tapHolds[requestId] = std::move(hold);
    }
}

// An answer lets go of its control once the models have applied it, so that the next tap sees what it brought: the
// other caption of a switch, a chest already open.
void RequestChannel::letGoOfTappedControl(int requestId, bool applied) {
    if (!_tapHolds.contains(requestId)) {
        return;
    }
    const Ptr<TapHold> hold = _tapHolds.extract(requestId).mapped();
    if (applied) {
        // The models take the answer in the next tick, and this comes after them.
        _homeThread->execute([hold] { TapHolds::letGo(hold); });
    }
}

void RequestChannel::reportApplyFailure(const std::string& name, const std::exception& error) {
    _log->LogErrorFormat(LogTag, "[{0}] Applying '{1}' failed: {2}", serverTypeName(_type), name, error.what());
    if (_listeners)
        _listeners->onApplyFailed(name, error.what());
}

} // namespace tw
