#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "game/core/ioc/IIoC.h"
#include "game/devtools/IRemoteState.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class INetworkClient;
class IPlatformStuff;
class IScheduler;
class ITimer;
class ITimerTask;

/// The game's end of the developers' inspector: one TCP connection to an inspection server, on which it introduces
/// itself, keeps the line alive, reconnects while it is away, and answers the commands that a developer's tool sends
/// through it. Each message is one JSON object ended by a zero byte. Derived classes add the commands.
class RemoteState : public IRemoteState {
public:
    static constexpr char LogTag[] = "RemoteState";
    static constexpr int DefaultPort = 8081;
    static constexpr int reconnectTimeoutMs = 3000;
    static constexpr int pingIntervalMs = 3000;
    /// Where it looks when the settings name no server.
    static constexpr char DefaultHost[] = "127.0.0.1";

    RemoteState(Ptr<ITimer> timer, Ptr<IScheduler> scheduler, Ptr<IPlatformStuff> platform, Ptr<ILog> log,
                Ptr<IJsonToDictionary> jsonParser, Ptr<ISmartFactory<INetworkClient>> clientFactory);
    ~RemoteState() override;

    /// "host", "host:port" or empty for the loopback address.
    void connect(const std::string& hostWithPort) override;
    void connect(const std::string& host, int port);
    void shutdown() override;

    const std::string& host() const { return _host; }
    int port() const { return _port; }
    bool isActive() const { return _active; }

protected:
    using Command = Delegate<void(const Json& request)>;

    void addCommand(const std::string& name, Command command);
    void put(const Json& object);
    /// The reply's fields, then "cmd" = "re_" + the request's and "to" = its "from".
    static Json makeReply(const Json& request, const Json& reply);
    static Json makeErrorReply(const Json& request, const std::string& errorMessage);

    const Ptr<ILog> _log;
    const Ptr<IJsonToDictionary> _jsonParser;

private:
    void startClient();
    void onClientConnectedHandler();
    void onClientClosedHandler();
    void onClientConnectionErrorHandler();
    void onClientReceivedHandler(const std::string& bytes);
    void reconnect();
    void checkAttempt();
    void sendAuth(const std::string& id);
    void sendPing();

    Ptr<ITimer> _timer;
    Ptr<IScheduler> _scheduler;
    Ptr<IPlatformStuff> _platform;
    Ptr<ISmartFactory<INetworkClient>> _clientFactory;
    Ptr<INetworkClient> _client;
    bool _active = true;
    /// An attempt has started and neither succeeded nor failed yet.
    bool _attemptPending = false;
    std::string _host;
    int _port = DefaultPort;
    Ptr<ITimerTask> _pingTimer;
    StringMap<Command> _commands;
};

} // namespace tw
