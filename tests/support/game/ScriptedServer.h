#pragma once

#include "base/OrderedMap.h"
#include "game/server/connection/ServerBase.h"

namespace tw {

class IHomeThreadHelper;
class IIoC;

/// An `IServer` with no sockets, on the real request matching and event order. It records what is sent, and the test
/// says what comes back. It starts logged in and connected.
///
/// Diffs and events are JSON text in the game's dialect, so single quotes and dotted keys work. `answer`, `refuse`,
/// `push` and `disconnect` return when all listeners and receivers have run.
class ScriptedServer : public ServerBase {
public:
    ScriptedServer(Ptr<IIoC> ioc, Ptr<IScheduler> scheduler, Ptr<IHomeThreadHelper> homeThread);

    /// The requests as they would travel, oldest first: all of them, or those of one command.
    List<Json> requests(std::string_view command = {}) const;
    List<std::string> commands() const;
    /// Throws when there is none.
    Json lastRequest(std::string_view command = {}) const;
    void clearRequests() { _sent.clear(); }

    /// Answers the oldest unanswered request of the command with one event of its name. `members` are added to the
    /// event beside "name" and "users". Throws when there is no such request.
    void answer(const std::string& command, std::string_view diff = "{}", std::string_view members = "{}");
    /// The same with any events, made by `event`.
    void answerWithEvents(const std::string& command, const List<Json>& events);
    void refuse(const std::string& command, const std::string& errorType);
    /// From now on, answers each request of the command in the tick after it was sent.
    void reply(const std::string& command, std::string_view diff = "{}", std::string_view members = "{}");
    void push(const std::string& name, std::string_view diff, std::string_view members = "{}",
              ServerType type = ServerType::Game);
    /// Ends one connection until the next `connect`.
    void disconnect(ServerType type = ServerType::Game);

    Json event(const std::string& name, std::string_view diff = "{}", std::string_view members = "{}") const;
    void setUserId(std::string id) { _userId = std::move(id); }
    /// How many web logins were asked for, main or additional.
    int logins() const { return _logins; }

    const std::string& userId() const override { return _userId; }
    const std::string& authToken() const override { return _authToken; }
    void socialAuthentication(bool isMainAuth, Action<const Ptr<SocialApplication>&> onDone,
                              ErrorReceiver onError) override;
    void connect() override;
    void close() override;
    void shutdown() override;
    bool isMainServerActive() const override { return isServerActive(ServerType::Game); }
    bool isServerActive(ServerType type) const override { return _channels.contains(type) && !_down.contains(type); }
    void sendPing(Action<> onDone) override;

private:
    Ptr<RequestChannel> channel(ServerType type) const override { return _channels.get(type); }

    void record(const SMBase& message);
    SMBase takeUnanswered(const std::string& command);
    void receive(const SMBase& request, Json packet);
    void closeChannel(ServerType type);
    void deliver();

    Ptr<IHomeThreadHelper> _homeThread;
    OrderedMap<ServerType, Ptr<RequestChannel>> _channels;
    List<ServerType> _down;
    int _logins = 0;
    List<Json> _sent;
    List<SMBase> _unanswered;
    StringMap<Json> _replies;
    std::string _userId = "1001";
    std::string _authToken = "scripted-token";
};

} // namespace tw
