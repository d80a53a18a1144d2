#include "standin/net/WebServer.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

namespace tw::standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodySize = 1 << 20;
/// Not a text type, which the library would spend time compressing.
constexpr const char* kBytesType = "application/octet-stream";
constexpr std::size_t kMostRequestsPerConnection = 1000;
/// How often the shutdown wakes the workers that wait on their connections, until all have ended.
constexpr auto kShutdownPoll = std::chrono::milliseconds(1);
/// An endless answer's pace: 64 KiB every 2 ms, 32 MB/s, as a fast server would send.
constexpr std::size_t kFloodChunkBytes = 64 << 10;
constexpr auto kFloodPause = std::chrono::milliseconds(2);

/// A thread per connection: none is started before it is needed, and a stalled request never starves another.
class Workers : public httplib::TaskQueue {
public:
    explicit Workers(std::atomic<int>& busy) : _busy(busy) {}

    void enqueue(std::function<void()> serve) override {
        _workers.remove_if([](const Worker& worker) { return worker.isDone.load(); });
        ++_busy;
        Worker& worker = _workers.emplace_back();
        worker.thread = std::jthread([this, &worker, serve = std::move(serve)] {
            serve();
            --_busy;
            worker.isDone = true;
        });
    }

    void shutdown() override { _workers.clear(); }

private:
    struct Worker {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    std::atomic<int>& _busy;
    std::list<Worker> _workers;
};

/// The open connections, known from their encryption, so that one kept open between two requests counts as no work and
/// is closed at shutdown rather than waited for. A worker thread serves one connection for its whole life.
class Connections {
public:
    explicit Connections(SSL_CTX* context) {
        if (context) {
            SSL_CTX_set_ex_data(context, contextIndex(), this);
            SSL_CTX_set_info_callback(context, &Connections::noticeHandshake);
        }
    }

    /// Lives while one request is answered, on the thread of its connection.
    class Answer {
    public:
        Answer() { mark(true); }
        ~Answer() { mark(false); }
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;

    private:
        static void mark(bool answering) {
            if (current) {
                current->answering = answering;
                current->served = current->served || !answering;
            }
        }
    };

    /// Those that have answered a request, and so finished their handshake, and wait for the next with none of it here.
    int idleCount() const {
        const std::lock_guard lock(_mutex);
        int idle = 0;
        for (const auto& [ssl, connection] : _open) {
            pollfd input{connection.socket, POLLIN, 0};
            if (connection.served && !connection.answering && poll(&input, 1, 0) == 0)
                ++idle;
        }
        return idle;
    }

    /// Wakes the workers that wait on their connections, which then end.
    void closeAll() const {
        const std::lock_guard lock(_mutex);
        for (const auto& [ssl, connection] : _open)
            ::shutdown(connection.socket, SHUT_RDWR);
    }

private:
    struct Connection {
        int socket = -1;
        std::atomic<bool> answering = false;
        std::atomic<bool> served = false;
    };

    static int contextIndex() {
        static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return index;
    }

    /// The library frees a connection's encryption before it closes its socket, so a known socket is always open.
    static int connectionIndex() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Connections::forget);
        return index;
    }

    static void noticeHandshake(const SSL* ssl, int where, int) {
        if (!(where & SSL_CB_HANDSHAKE_START))
            return;
        auto* self = static_cast<Connections*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), contextIndex()));
        const std::lock_guard lock(self->_mutex);
        const auto [entry, isNew] = self->_open.try_emplace(ssl);
        if (!isNew)
            return;
        entry->second.socket = SSL_get_fd(ssl);
        SSL_set_ex_data(const_cast<SSL*>(ssl), connectionIndex(), self);
        current = &entry->second;
    }

    static void forget(void* ssl, void* owner, CRYPTO_EX_DATA*, int, long, void*) {
        if (auto* self = static_cast<Connections*>(owner)) {
            const std::lock_guard lock(self->_mutex);
            const auto found = self->_open.find(static_cast<const SSL*>(ssl));
            if (found == self->_open.end())
                return;
            if (current == &found->second)
                current = nullptr;
            self->_open.erase(found);
        }
    }

    static thread_local Connection* current;

    mutable std::mutex _mutex;
    std::map<const SSL*, Connection> _open;
};

thread_local Connections::Connection* Connections::current = nullptr;

Json fieldsOf(const httplib::Request& request) {
    Json fields = Json::parse(request.body, nullptr, false);
    if (fields.is_object())
        return fields;
    fields = Json::object();
    for (const auto& [key, value] : request.params)
        fields[key] = value;
    return fields;
}

/// The client asks for data files with two slashes after the host.
std::string pathOf(const httplib::Request& request) {
    return request.path.starts_with("//") ? request.path.substr(1) : request.path;
}

} // namespace

class WebServer::Listener : public httplib::SSLServer {
public:
    Listener(const Certificate& certificate, time_t patienceSeconds)
        : SSLServer(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
        new_task_queue = [this] { return new Workers(_busy); };
        set_socket_options(allowRebinding);
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodySize);
        // A connection serves the requests of a whole start, each of which would otherwise pay for its handshake.
        set_keep_alive_max_count(kMostRequestsPerConnection);
        // Longer than the client waits before it stops using a connection again, so that none closes under a request.
        set_keep_alive_timeout(patienceSeconds);
        set_read_timeout(patienceSeconds);
        set_write_timeout(patienceSeconds);
    }

    int open(int port) {
        if (!is_valid())
            throw std::runtime_error("The certificate or its key in the data folder is damaged");
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("Cannot listen on port " + std::to_string(port));
        // With the library's backlog of 5, a burst of statistics events makes a connection wait a whole second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// Those accepted or waiting to be, but not those that idle between two requests.
    int connections() const {
        pollfd waiting{svr_sock_, POLLIN, 0};
        const int unaccepted = std::max(poll(&waiting, 1, 0), 0);
        return unaccepted + _busy - _open.idleCount();
    }

    /// A worker that waits on an idle connection would otherwise keep the shutdown waiting for seconds.
    void closeConnections() const { _open.closeAll(); }

private:
    std::atomic<int> _busy = 0;
    Connections _open{ssl_context()};
};

WebServer::WebServer(Backend& backend, WebRoutes& routes, const Certificate& certificate)
    : _backend(backend),
      _routes(routes),
      _listener(std::make_unique<Listener>(certificate, backend.options().patienceSeconds)),
      _port(_listener->open(backend.options().port)) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    _listener->Get(".*", handler).Post(".*", handler);
    _thread = std::thread([this] {
        _listener->listen_after_bind();
        _isListening = false;
    });
    // stop() does nothing to a server that has not started to run yet.
    while (!_listener->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const auto lock = _backend.lock();
        clearFaults();
    }
    _listener->stop();
    // The listener waits for its workers, and one may have gone back to waiting on its connection in the meantime.
    while (_isListening) {
        _listener->closeConnections();
        std::this_thread::sleep_for(kShutdownPoll);
    }
    _thread.join();
}

bool WebServer::hasWork() const {
    return _listener->connections() > _heldRequests;
}

void WebServer::clearFaults() {
    _faults.clear();
    _faultsCleared.notify_all();
}

void WebServer::handle(const httplib::Request& request, httplib::Response& response) {
    const Connections::Answer answering;
    const std::string path = pathOf(request);
    const Json fields = fieldsOf(request);
    const auto lock = _backend.lock();
    const WebAnswer result = answer(path, fields);
    _backend.record(TrafficEntry{Service::Web, Direction::FromClient, request.target});
    _backend.record(Request{Service::Web, path, fields, result.status == 200 ? "" : std::to_string(result.status)});

    std::string body = result.json.is_null() ? result.bytes : toText(result.json);
    if (faultFor(Fault::Kind::Damage, path))
        body = "damaged" + body.substr(0, body.size() / 2);
    if (const Fault* fault = faultFor(Fault::Kind::Rewrite, path))
        body = fault->rewrite(body);
    response.status = result.status;
    if (faultFor(Fault::Kind::Flood, path)) {
        response.status = 200;
        sendWithoutEnd(response, path);
    } else if (faultFor(Fault::Kind::Stall, path))
        sendHalf(response, path, body);
    else
        response.set_content(body, result.json.is_null() ? kBytesType : "application/json");
}

WebAnswer WebServer::answer(const std::string& path, const Json& fields) {
    if (const Fault* fault = faultFor(Fault::Kind::Fail, path))
        return {fault->status, nullptr, fault->body};
    try {
        WebAnswer result = _routes.answer(host(), path, fields);
        if (const auto patch = _patches.find(path); patch != _patches.end())
            result.json.merge_patch(patch->second);
        return result;
    } catch (const std::exception& error) {
        reportError(path, error);
        return {500, nullptr, error.what()};
    }
}

const WebServer::Fault* WebServer::faultFor(Fault::Kind kind, const std::string& path) const {
    for (const Fault& fault : _faults) {
        if (fault.kind == kind && path.starts_with(fault.prefix))
            return &fault;
    }
    return nullptr;
}

void WebServer::sendHalf(httplib::Response& response, const std::string& path, const std::string& body) {
    const auto provide = [this, path, body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        auto lock = _backend.lock();
        ++_heldRequests;
        _faultsCleared.wait(lock, [&] { return !faultFor(Fault::Kind::Stall, path); });
        --_heldRequests;
        return false;
    };
    // The length announced is the body's own, which a client may hold an answer to; the half never makes it whole.
    response.set_content_provider(body.size(), kBytesType, provide);
}

// The connection is dropped when the fault is mended, so that what was sent never passes for a whole answer. Unlike a
// stall it holds no request back: its bytes are in flight, so a test's virtual clock stands while they come.
void WebServer::sendWithoutEnd(httplib::Response& response, const std::string& path) {
    const auto provide = [this, path](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(kFloodChunkBytes, 'x');
        const auto flooding = [&] {
            const auto lock = _backend.lock();
            return faultFor(Fault::Kind::Flood, path) != nullptr;
        };
        while (flooding() && sink.write(chunk.data(), chunk.size()))
            std::this_thread::sleep_for(kFloodPause);
        return false;
    };
    response.set_chunked_content_provider(kBytesType, provide);
}

} // namespace tw::standin
