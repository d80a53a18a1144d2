// The framed TCP client. A worker thread owns the socket and posts every event to the main-thread dispatcher.
// Freeing the client closes the connection with no further events, so keep it for as long as `onClosed` matters.
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/core/net/INetworkClient.h"
#include "game/core/net/TcpSocket.h"

#include <deque>
#include <mutex>
#include <thread>

namespace tw {

class FrameSplitter;
class IHomeThreadHelper;
class ILog;

class TcpClientZE : public INetworkClient {
public:
    explicit TcpClientZE(Ptr<IHomeThreadHelper> homeThread);
    ~TcpClientZE() override;

    int sendTimeout() const override { return _sendTimeout; }
    void setSendTimeout(int milliseconds) override { _sendTimeout = milliseconds; }
    bool isConnected() const override { return _state == State::Running; }

    bool connect(const std::string& host, int port) override;
    void send(std::string_view bytes) override;
    void close() override;
    void closeSync() override;

    /// True when the worker has nothing to do: all that was given is written, and all that arrived is posted.
    bool isIdle();

private:
    enum class State { Idle, Connecting, Running };

    void work(const std::string& host, int port);
    bool open(const std::string& host, int port);
    void exchangeFrames();
    bool receive(FrameSplitter& splitter);
    void sendQueued();
    void postFrame(std::string frame);
    void postUnfinished(std::string_view tail);
    void post(const Event<>& event);

    Ptr<IHomeThreadHelper> _homeThread;
    /// Used on the main thread only; the remote log is itself built on this class.
    LazyInjection<ILog> _log;
    std::atomic<int> _sendTimeout = 0;
    std::atomic<bool> _active = false;
    std::atomic<State> _state = State::Idle;

    std::mutex _queueMutex;
    std::deque<std::string> _sendQueue;

    /// The worker holds this whenever it does anything but wait.
    std::mutex _workMutex;
    std::optional<TcpSocket> _socket;
    WakeSignal _wake;
    WakeSignal _abort;
    std::thread _worker;
};

} // namespace tw
