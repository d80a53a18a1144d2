// One HTTP exchange running in the background. Any thread may poll it, wait for it or abandon it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class HttpTransfer {
public:
    struct Request {
        std::string url;
        /// Present for a POST.
        std::optional<std::string> body;
        /// Whole lines, such as "Pragma: no-cache".
        std::vector<std::string> headers;
        /// The transfer fails when nothing arrives for this long; 0 waits for ever.
        int stallTimeoutSeconds = 0;
        /// An answer longer than this fails as soon as it is known to be, and what came of it is dropped: a server that
        /// sends without end costs no more memory than this. Each kind of request sets its own (`AsyncHttpRequest`,
        /// `fileRequest`); one that sets none may have no answer body at all.
        std::int64_t mostBytes = 0;
    };

    struct Result {
        /// 0 unless a whole answer arrived.
        int statusCode = 0;
        std::string body;
        /// Why no whole answer arrived; empty otherwise.
        std::string error;
    };

    explicit HttpTransfer(Request request) : _request(std::move(request)) {}

    const Request& request() const { return _request; }
    bool finished() const { return _finished; }
    void wait() const { _finished.wait(false); }
    /// Only to be read once the transfer has finished.
    Result& result() { return _result; }

    int64_t bytesReceived() const { return _bytesReceived; }
    /// 0 while unknown.
    int64_t bytesExpected() const { return _bytesExpected; }

private:
    friend class HttpTransport;

    Request _request;
    Result _result;
    std::atomic<bool> _finished = false;
    std::atomic<bool> _abandoned = false;
    std::atomic<int64_t> _bytesReceived = 0;
    std::atomic<int64_t> _bytesExpected = 0;
};

} // namespace tw
