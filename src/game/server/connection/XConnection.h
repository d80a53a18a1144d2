// One logical connection to one back-end server, over as many sockets as it takes: numbered packets, the login, the
// resume after a lost socket, the keep-alive and the server's errors (see docs/protocol.md).
#pragma once

#include "base/Backoff.h"
#include "base/DateTime.h"
#include "base/Event.h"
#include "game/core/ioc/IIoC.h"
#include "game/server/ServerType.h"
#include "game/server/protocol/PacketReader.h"
#include "game/server/protocol/PacketsQueue.h"

#include <array>

namespace tw {

class IClock;
class IEventDispatcher;
class ILog;
class INetworkClient;
class IScheduler;
class ISchedulerTask;
class ITimer;
class ITimerTask;

class XConnection : public IDisposable {
public:
    XConnection(Ptr<ISmartFactory<INetworkClient>> networkClientFactory, Ptr<ILog> log,
                Ptr<IEventDispatcher> dispatcher, Ptr<ITimer> timer, Ptr<IClock> clock, Ptr<IScheduler> scheduler,
                Ptr<IJsonToDictionary> jsonToDictionary, Ptr<IArchiver> archiver);

    /// A socket is up. The owner answers with `authenticate`, or with `restore` if `onReconnect` came before.
    Event<> onConnected;
    /// The connection has ended and will not reopen by itself.
    Event<> onConnectionClosed;
    Event<> onReconnect;
    Event<> onAuthenticated;
    Event<> onReconnected;
    Event<> onPingAnswer;
    Event<const Json&> onData;
    /// A "FAIL" packet.
    Event<const Json&> onError;
    /// Whether the owner waits for an answer. While it does, a few seconds without a packet are enough to ask the
    /// server, on the same socket, for what may have been lost.
    Delegate<bool()> isAnswerAwaited;

    /// Stays true while a lost socket is being replaced.
    bool ready() const { return _active && _authorized; }
    /// Whether the owner may connect again after the end: unless the server forbade it, as it does for a second client
    /// or a refused token, until the next `connect`.
    bool isMayReconnect() const { return _mayReconnect; }

    bool connect(const std::string& host, int port, ServerType type);
    /// `onConnectionClosed` still comes, in a later tick.
    void closeSync();
    void authenticate(const std::string& backendId, const std::string& connectAuth, const Json& extra);
    void restore();

    /// Numbers the request. Until the login or the resume is accepted, it waits in the resend buffer.
    void send(const Json& message, bool isGroup = false);
    void sendPing();

    void Dispose() override;

private:
    bool openSocket();
    void onSocketConnected();
    void onSocketError(const std::string& reason);
    void onSocketClosed();
    void handleSocketLoss();
    bool trySoftReconnect();
    void retryReconnect();
    void reconnectNow();
    void giveUp();
    void closeSocket();
    /// `reason` is only for the log.
    void close(std::string_view reason, bool mayReconnect = true);
    void reset();

    void sendRaw(const std::string& body);
    void put(const std::string& text);
    void put(const std::string& text, std::string_view loggedAs);
    void sendKeepAlive();
    void checkSilence();
    bool asksForLostPackets();
    void forgiveSilence();
    bool isSilentFor(int seconds) const;
    bool isUnheardFor(int seconds) const;

    void receive(const std::string& frame);
    void receiveSeveral(std::string_view frame);
    /// Keeps the first fault of a parse that failed, to be told if it turns out to be one.
    Ptr<XPacket> tryParse(std::string_view text);
    void holdFault(std::string_view error);
    void confirmFault();
    void logIncoming(std::string_view text, const Ptr<XPacket>& packet);
    void process(const Ptr<XPacket>& packet);
    /// Counts a numbered packet as received when it is the next one.
    bool takeInOrder(int number);
    void noteGap(int firstMissing);
    void forgetGap();
    void processFailure(const Ptr<XPacket>& packet);
    void processWords(const XPacket& packet);
    void acceptLogin(const std::string& reconnectKey);
    void acceptResume(const std::string& firstWanted);
    void sendBuffered();

    void logInfo(std::string_view text);
    void logError(std::string_view text);

    Ptr<ISmartFactory<INetworkClient>> _networkClientFactory;
    Ptr<ILog> _log;
    Ptr<IEventDispatcher> _dispatcher;
    Ptr<IClock> _clock;
    Ptr<IScheduler> _scheduler;
    PacketReader _reader;
    PacketsQueue _sendQueue;
    Ptr<ITimerTask> _nopTimer;
    Ptr<ITimerTask> _ponTimer;
    Ptr<IDisposable> _resumeSubscription;
    /// The next attempt of a soft reconnect whose last one failed.
    Ptr<ISchedulerTask> _reconnectTask;
    /// A frame that would not parse ends the session, unless the peer closed the socket right after it (see
    /// `holdFault`): until one or the other is known, this holds the errors that it is.
    std::optional<std::array<std::string, 2>> _heldFault;
    std::string _parseError;
    Ptr<ISchedulerTask> _faultTask;
    Backoff _reconnectPause;

    /// Kept after it has been told to close, until it reports its end.
    Ptr<INetworkClient> _networkClient;
    bool _socketOpen = false;
    std::string _host;
    int _port = 0;
    ServerType _serverType = ServerType::Game;

    /// The connection is wanted: from `connect` until it is given up or closed synchronously.
    bool _active = false;
    /// Cleared when the session ends, so that frames still on their way from its socket are ignored.
    bool _listening = false;
    bool _authInitiated = false;
    bool _authorized = false;
    bool _tryToReconnect = false;
    /// A connection whose login never got its answer (cut, refused, or a port that would not open) may come back as
    /// one that was lost: only the server's word forbids it.
    bool _mayReconnect = true;
    std::string _reconnectKey;
    int _lastMessageID = 0;
    std::optional<TimeSpan> _lastReceiveTime;
    /// The last frame that was more than the answer to a resume: the server's own word that the session lives.
    std::optional<TimeSpan> _lastHeardTime;
    std::optional<TimeSpan> _lastKeepAliveTime;
    /// A resume on the live socket has been sent since the last numbered packet, and its answer is no soft reconnect.
    bool _askedForLostPackets = false;
    bool _resumingLiveSocket = false;
    /// The first packet that a gap showed to be missing, until it comes.
    std::optional<int> _missingPacket;
    /// Resumes since then after which the same packet was missing again.
    int _fruitlessResumes = 0;
};

} // namespace tw
