// The client's side of one back-end server: finds it through the lobby, connects on the first port that answers, logs
// in or resumes, and joins its packet connection to its request channel.
#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "game/server/ServerType.h"

namespace tw {

class ICoroutineState;
class IHomeThreadHelper;
class IIoC;
class IJsonToDictionary;
class ILog;
class IServer;
class Lobby;
class RequestChannel;
class XConnection;
struct FrontServerParameters;

class TidewellServer : public virtual Object {
public:
    /// Server events and changes of the connection's state go to the listeners of `facade`.
    TidewellServer(Ptr<IIoC> ioc, Ptr<Lobby> lobby, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread,
                   Ptr<IJsonToDictionary> jsonToDictionary, ServerType type, IServer* facade);

    /// Takes the name of the bus event that describes the trouble.
    Event<const std::string&> onError;
    Event<> onPong;

    /// Drawn once in each process, so that a server can tell a reconnecting client from a second one.
    static int64_t INSTANCE_ID();

    ServerType type() const { return _type; }
    bool isMainServer() const { return _type == ServerType::Game; }
    bool active() const;
    bool isMayReconnect() const;
    const Ptr<RequestChannel>& requests() const { return _requests; }

    void init(std::string authToken) { _authToken = std::move(authToken); }
    void lobbyAnswer(int code, const std::string& body);
    /// `onDone` comes once the connection is ready, or when the attempt is dropped for want of an address or a token,
    /// or for a later one.
    void connect(Action<> onDone = {});
    void close();
    /// Closes and reports nothing more.
    void shutdown();
    void sendPing();

private:
    Routine connectRoutine();
    bool connectToFirstOpenPort();
    void cancelConnecting();
    void readParameters(const std::string& body);
    void onSocketConnected();
    void logIn();
    void onReconnect();
    void onReady();
    void onConnectionClosed();
    void logInfo(std::string_view text);
    void logError(std::string_view text);

    Ptr<Lobby> _lobby;
    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IJsonToDictionary> _jsonToDictionary;
    ServerType _type;
    std::string _subTag;
    Weak<IServer> _facade;
    Ptr<XConnection> _connection;
    Ptr<RequestChannel> _requests;

    Ptr<FrontServerParameters> _connectionParameters;
    std::string _authToken;
    Weak<ICoroutineState> _connecting;
    /// The next socket that comes up continues the session instead of logging in.
    bool _reconnecting = false;
};

} // namespace tw
