/*
 * Runs the listening end of the inspector link on a worker thread, which accepts the game, reads
 * from it and writes to it. Requests and answers pass through queues in State: request() appends
 * to outgoing, the worker sends that and files what comes back in received, and answer() searches
 * there. The mutex guards both queues, the device id and the numbering, while game and incoming
 * are touched by the worker alone.
 */
#include "standin/inspector/InspectionPeer.h"

#include "standin/net/Socket.h"

#include <atomic>
#include <mutex>
#include <poll.h>
#include <thread>

namespace tw::standin {
namespace {

constexpr int kPollMilliseconds = 50;

} // namespace

struct InspectionPeer::State {
    Socket listener;
    Socket game;
    std::string incoming;
    mutable std::mutex mutex;
    std::string outgoing;
    std::vector<Json> received;
    std::string deviceId;
    int nextFrom = 1;
    std::atomic<bool> running{true};
    std::thread worker;

    void run();
    void takeFrames();
};

InspectionPeer::InspectionPeer(int port) : _state(std::make_unique<State>()) {
    // Listening starts before the worker does, so port() has its answer as soon as the constructor
    // returns.
    _state->listener = Socket::listenOn(port);
    _state->worker = std::thread([state = _state.get()] { state->run(); });
}

InspectionPeer::~InspectionPeer() {
    // The worker holds a bare pointer to State, so it must have ended before State is freed.
    _state->running = false;
    _state->worker.join();
}

int InspectionPeer::port() const {
    return _state->listener.port();
}

std::string InspectionPeer::deviceId() const {
    const std::lock_guard lock(_state->mutex);
    return _state->deviceId;
}

int InspectionPeer::request(Json command) {
    const std::lock_guard lock(_state->mutex);
    const int from = _state->nextFrom++;
    command["from"] = from;
    _state->outgoing += toText(command);
    _state->outgoing += '\0';
    return from;
}

std::optional<Json> InspectionPeer::answer(int from) const {
    const std::lock_guard lock(_state->mutex);
    for (const Json& message : _state->received) {
        if (message.contains("to") && message["to"] == from)
            return message;
    }
    return std::nullopt;
}

std::vector<Json> InspectionPeer::received() const {
    const std::lock_guard lock(_state->mutex);
    return _state->received;
}

/// One game at a time: a newer connection replaces the older.
void InspectionPeer::State::run() {
    while (running) {
        std::vector<pollfd> sockets{{listener.descriptor(), POLLIN, 0}};
        if (game.isOpen())
            sockets.push_back({game.descriptor(), POLLIN, 0});
        // The timeout bounds the wait on silent sockets: a command queued meanwhile, or the stop
        // flag, is noticed after about 50 ms at most.
        poll(sockets.data(), sockets.size(), kPollMilliseconds);
        if (Socket next = listener.accept(); next.isOpen()) {
            game = std::move(next);
            // Half a frame from the old game must not be joined to the new one's first bytes.
            incoming.clear();
        }
        if (!game.isOpen())
            continue;
        while (game.receive(incoming)) {
        }
        takeFrames();
        // Locked only now, because takeFrames() takes the same mutex, which is not recursive.
        const std::lock_guard lock(mutex);
        // Only what send() reports as taken is erased; the rest stays at the front for the next
        // turn.
        if (!outgoing.empty() && game.isOpen())
            outgoing.erase(0, game.send(outgoing));
    }
}

void InspectionPeer::State::takeFrames() {
    // Takes whole frames only: of two messages where the second still lacks its zero byte, the
    // first is handled and the second's beginning waits in incoming.
    for (std::size_t end = incoming.find('\0'); end != std::string::npos; end = incoming.find('\0')) {
        const std::string frame = incoming.substr(0, end);
        incoming.erase(0, end + 1);
        Json message = Json::parse(frame, nullptr, false);
        // Text that does not parse gives a discarded value instead of an exception, and is dropped
        // here like anything else that is no object.
        if (!message.is_object())
            continue;
        const std::string command = textAt(message, "cmd");
        const std::lock_guard lock(mutex);
        // The introduction leaves only its device id behind; like a ping, it does not appear in
        // received().
        if (command == "auth")
            deviceId = textAt(message, "deviceId");
        else if (command != "ping")
            received.push_back(std::move(message));
    }
}

} // namespace tw::standin
