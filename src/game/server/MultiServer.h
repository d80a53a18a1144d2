// The facade over the three back-end servers. Troubles of the game server become bus events for the game controller;
// a lost chat or user-info connection is reopened quietly.
#pragma once

#include "base/OrderedMap.h"
#include "base/Routine.h"
#include "game/server/connection/ServerBase.h"

namespace tw {

class IEventDispatcher;
class IHomeThreadHelper;
class IIoC;
class ILog;
class IServerTime;
class ISchedulerTask;
class Lobby;
class TidewellServer;
class WebLogin;

class MultiServer : public ServerBase {
public:
    MultiServer(Ptr<IIoC> ioc, Ptr<IEventDispatcher> eventDispatcher, Ptr<ILog> log, Ptr<IScheduler> scheduler,
                Ptr<IServerTime> serverTime, Ptr<Lobby> lobby, Ptr<WebLogin> webLogin);

    const std::string& userId() const override { return _userId; }
    const std::string& authToken() const override { return _authToken; }
    void socialAuthentication(bool isMainAuth, Action<const Ptr<SocialApplication>&> onDone,
                              ErrorReceiver onError) override;

    void connect() override;
    void close() override;
    void shutdown() override;

    bool isMainServerActive() const override;
    bool isServerActive(ServerType type) const override;
    void sendPing(Action<> onDone) override;

private:
    Ptr<RequestChannel> channel(ServerType type) const override;

    void acceptLogin(const SocialApplication& reply);
    void lobbyAnswer(int code, const std::string& body);
    void onMainConnectEnded();
    void serverError(ServerType type, const std::string& error);
    void reopen(ServerType type);
    void serverPong();

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<ILog> _log;
    Ptr<IServerTime> _serverTime;
    Ptr<Lobby> _lobby;
    Ptr<WebLogin> _webLogin;

    OrderedMap<ServerType, Ptr<TidewellServer>> _servers;
    OrderedMap<ServerType, Ptr<ISchedulerTask>> _reopenings;
    /// From `close` until the next `connect`, nothing is opened.
    bool _closed = false;
    std::string _userId;
    std::string _authToken;
    /// Everybody who has pinged since the last answer.
    Event<> _onLastPingComplete;
};

} // namespace tw
