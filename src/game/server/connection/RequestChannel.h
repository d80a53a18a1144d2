// The request side of one server: numbers the requests, keeps those that wait, and turns each JSON packet into calls
// of the server's listeners and of the waiting receiver. It knows nothing of sockets.
//
// Every request passes here, so here a tap sends one order: a request sent while a tap is delivered holds the control
// tapped (see TapHolds.h) until its answer has been applied and a moment more, or until its refusal has come, the
// connection has closed or a new session has begun; at the latest until the bound of a request that holds the input.
#pragma once

#include "base/List.h"
#include "game/server/IServer.h"

#include <map>

namespace tw {

class IHomeThreadHelper;
class ILog;
class IScheduler;
class ISchedulerTask;
class IServerTime;
class ISettings;
class TapHold;

inline constexpr int SLOW_RESPONSE_TIMEOUT = 2000;

class RequestChannel : public virtual Object {
public:
    /// Raises the events of `listeners`, and hands each stamped request to `transmit`.
    RequestChannel(Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread, Ptr<IScheduler> scheduler,
                   Ptr<IServerTime> serverTime, Ptr<ISettings> settings, ServerType type, IServer* listeners,
                   Action<const SMBase&> transmit);

    void sendMessage(SMBase message);
    /// With a `giveUpAfter` of more than 0 ms, a request still unanswered then is answered "disconnected", the
    /// server's `onRequestGivenUp` is raised, and an answer that comes later is dropped.
    void sendMessage(const SMBase& message, AnswerReceiver receiver, bool checkSlowConnection, int64_t giveUpAfter = 0);
    /// Hands the events of an answer to the callbacks of `IServer::sendMessage`'s third form. Unless `onlyCommand` is
    /// empty, events of other names are passed over.
    void deliverEvents(const ServerAnswer& answer, const std::string& onlyCommand, const UserDiffReceiver& target,
                       const ErrorReceiver& onServerError);

    /// Takes a data packet or a "FAIL" packet.
    void processServerData(const Json& serverData);

    bool awaitsAnswer() const { return !_waiting.empty(); }
    /// The connection has closed: every waiting request is answered with "disconnected" at once.
    void answerAllDisconnected();
    /// A new session begins with the number 1. Requests left from before are answered with "disconnected" next tick.
    void restart();

private:
    struct MessageTask : virtual Object {
        std::string command;
        int id = 0;
        bool byName = false;
        AnswerReceiver receiver;
        Ptr<ISchedulerTask> slowNotice;
        Ptr<ISchedulerTask> giveUp;
        Ptr<TapHold> tapHold;
        bool slow = false;
    };

    void dispatchEvents(const Json& events, int requestId);
    void queueListeners(Event<const std::string&, const Json&> IServer::*listeners, const Json& events);
    template <class Predicate>
    Ptr<MessageTask> take(Predicate matches);
    void noticeSlow(MessageTask& task);
    void giveUp(const Ptr<MessageTask>& task, int64_t waited);
    bool dropsLateAnswer(int requestId);
    void queueAnswer(const Ptr<MessageTask>& task, const ServerAnswer& answer);
    void giveAnswer(MessageTask& task, const ServerAnswer& answer);
    void reportApplyFailure(const std::string& name, const std::exception& error);
    void holdTappedControl(int requestId);
    void letGoOfTappedControl(int requestId, bool applied);

    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IScheduler> _scheduler;
    Ptr<IServerTime> _serverTime;
    Ptr<ISettings> _settings;
    ServerType _type;
    Weak<IServer> _listeners;
    Action<const SMBase&> _transmit;
    List<Ptr<MessageTask>> _waiting;
    /// The requests of this session that were given up, by number, with their command.
    std::map<int, std::string> _givenUp;
    /// The controls whose taps sent requests without a receiver, by the number of the request that is still out. A
    /// request with a receiver keeps its hold in its task.
    std::map<int, Ptr<TapHold>> _tapHolds;
    int _clientMessageCounter = 1;
};

} // namespace tw
