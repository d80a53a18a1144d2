#include "game/core/net/TcpClientZE.h"

#include "game/core/log/ILog.h"
#include "game/core/net/FrameSplitter.h"
#include "game/core/threading/IHomeThreadHelper.h"

#include <algorithm>
#include <array>

#include <pthread.h>

namespace tw {
namespace {

constexpr char LogTag[] = "TcpClientZE";
constexpr size_t BufferSize = 4096;
/// "TcpClient Worker", in the fifteen characters that a thread's name may have.
constexpr char kWorkerName[] = "TcpClientWorker";
/// Of a dropped tail, the log shows no more than this, and nothing past its first word: the rest of a cut "ACK" is a
/// part of the reconnect key.
constexpr size_t kShownTailBytes = 8;

std::string beginningOf(std::string_view tail) {
    std::string shown(tail.substr(0, std::min(tail.find(' '), kShownTailBytes)));
    // A cut may fall within a character, and the log takes UTF-8 only.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

} // namespace

TcpClientZE::TcpClientZE(Ptr<IHomeThreadHelper> homeThread) : _homeThread(std::move(homeThread)) {}

TcpClientZE::~TcpClientZE() {
    TcpClientZE::closeSync();
}

bool TcpClientZE::connect(const std::string& host, int port) {
    if (_active)
        return false;
    closeSync();
    _abort.clear();
    {
        const std::lock_guard lock(_queueMutex);
        _sendQueue.clear();
    }
    _active = true;
    _state = State::Connecting;
    _worker = std::thread(&TcpClientZE::work, this, host, port);
    return true;
}

void TcpClientZE::send(std::string_view bytes) {
    // From `connect` on a frame is queued, also in the moment before the worker has made its socket, and written once
    // the connection is up; without an attempt under way it is lost.
    if (_state == State::Idle)
        return;
    const std::lock_guard lock(_queueMutex);
    _sendQueue.emplace_back(bytes).push_back('\0');
    _wake.raise();
}

void TcpClientZE::close() {
    _active = false;
    _abort.raise();
    _wake.raise();
}

void TcpClientZE::closeSync() {
    TcpClientZE::close();
    if (_worker.joinable())
        _worker.join();
}

bool TcpClientZE::isIdle() {
    const std::unique_lock working(_workMutex, std::try_to_lock);
    if (!working)
        return false;
    if (_state != State::Running)
        return _state == State::Idle;
    const std::lock_guard lock(_queueMutex);
    return _active && _sendQueue.empty() && !_socket->hasInput();
}

void TcpClientZE::work(const std::string& host, int port) {
    pthread_setname_np(pthread_self(), kWorkerName);
    if (!open(host, port))
        return;
    exchangeFrames();
    const std::lock_guard working(_workMutex);
    _socket.reset();
    _state = State::Idle;
    post(onClosed);
}

bool TcpClientZE::open(const std::string& host, int port) {
    const std::lock_guard working(_workMutex);
    try {
        _socket = TcpSocket::connect(host, port, _abort);
    } catch (const std::exception& error) {
        _active = false;
        _state = State::Idle;
        _homeThread->execute(bindWeak(this, [this, reason = std::string(error.what())] {
            _log->LogErrorFormat(LogTag, "Connection error: {0}", reason);
            onConnectionError(reason);
        }));
        return false;
    }
    _state = State::Running;
    post(onConnected);
    return true;
}

// The worker sleeps until bytes arrive, a frame is queued or the client is closed, rather than waking every
// millisecond to look: it answers as soon, and an idle connection costs no processor time.
void TcpClientZE::exchangeFrames() {
    FrameSplitter splitter;
    bool running = true;
    while (running) {
        std::unique_lock working(_workMutex, std::defer_lock);
        try {
            _socket->waitForInput(_wake);
            working.lock();
            _wake.clear();
            // Sampled before the queue is taken, so that what was queued before `close` still goes out.
            const bool wanted = _active;
            running = receive(splitter);
            // Once the peer has closed, the queue is left unsent: no one reads it, a write to a closed socket can
            // only fail, and what the game had queued goes again from its resend buffer after a resume.
            if (running)
                sendQueued();
            running = running && wanted;
        } catch (const std::exception& error) {
            running = false;
            _homeThread->execute(bindWeak(this, [this, reason = std::string(error.what())] {
                _log->LogErrorFormat(LogTag, "Socket exception: {0}", reason);
            }));
        }
        if (!running)
            _active = false;
    }
}

bool TcpClientZE::receive(FrameSplitter& splitter) {
    std::array<char, BufferSize> buffer;
    const std::optional<size_t> count = _socket->read(buffer);
    if (count == size_t{0}) {
        if (std::optional<std::string> rest = splitter.finish())
            postUnfinished(*rest);
        return false;
    }
    for (std::string& frame : splitter.feed({buffer.data(), count.value_or(0)}))
        postFrame(std::move(frame));
    return true;
}

// Every frame queued so far goes out in one pass, in order, each told by its own `onSent`: one frame a pass would
// only hold a burst of requests back.
void TcpClientZE::sendQueued() {
    std::unique_lock lock(_queueMutex);
    const std::deque<std::string> frames = std::exchange(_sendQueue, {});
    lock.unlock();
    for (const std::string& frame : frames) {
        _socket->write(frame, _sendTimeout, _abort);
        post(onSent);
    }
}

void TcpClientZE::postFrame(std::string frame) {
    _homeThread->execute(bindWeak(this, [this, frame = std::move(frame)] { onReceived(frame); }));
}

// A peer that closes within a frame has not sent it; what came of it is no frame, and only the log hears of it.
void TcpClientZE::postUnfinished(std::string_view tail) {
    _homeThread->execute(bindWeak(this, [this, size = tail.size(), beginning = beginningOf(tail)] {
        _log->LogFormat(LogLevels::Warning, LogTag,
                        "The peer closed within a frame; its {0} bytes so far, beginning '{1}', are dropped", size,
                        beginning);
    }));
}

void TcpClientZE::post(const Event<>& event) {
    _homeThread->execute(bindWeak(this, [member = &event] { (*member)(); }));
}

} // namespace tw
