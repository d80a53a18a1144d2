#pragma once

#include "standin/net/Certificate.h"
#include "standin/net/WebRoutes.h"

#include <condition_variable>
#include <functional>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace tw::standin {

/// Serves WebRoutes over HTTPS on its own threads, and injects the faults that tests ask for.
/// Apart from construction and destruction, every method expects the caller to hold the back end's lock.
class WebServer {
public:
    struct Fault {
        enum class Kind { Fail, Stall, Damage, Rewrite, Flood };
        Kind kind = Kind::Fail;
        std::string prefix;
        int status = 0;
        std::string body;
        /// For `Rewrite`: the body that goes out in place of the one given.
        std::function<std::string(const std::string&)> rewrite = {};
    };

    WebServer(Backend& backend, WebRoutes& routes, const Certificate& certificate);
    ~WebServer();

    int port() const { return _port; }
    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    bool hasWork() const;
    int heldRequests() const { return _heldRequests; }

    void addFault(Fault fault) { _faults.push_back(std::move(fault)); }
    void clearFaults();
    void patchAnswer(const std::string& path, const Json& patch) { _patches[path].merge_patch(patch); }

private:
    class Listener;

    void handle(const httplib::Request& request, httplib::Response& response);
    WebAnswer answer(const std::string& path, const Json& fields);
    const Fault* faultFor(Fault::Kind kind, const std::string& path) const;
    void sendHalf(httplib::Response& response, const std::string& path, const std::string& body);
    void sendWithoutEnd(httplib::Response& response, const std::string& path);

    Backend& _backend;
    WebRoutes& _routes;
    std::vector<Fault> _faults;
    std::map<std::string, Json> _patches;
    std::condition_variable _faultsCleared;
    int _heldRequests = 0;
    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::atomic<bool> _isListening = true;
    std::thread _thread;
};

} // namespace tw::standin
