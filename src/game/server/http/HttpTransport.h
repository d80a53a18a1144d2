// Runs HTTP transfers on one background thread, which starts with the first of them, and reuses their connections.
// The only place that knows the HTTP library. Certificates and host names are always verified.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "game/server/http/HttpTransfer.h"

#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace tw {

class LocalFaults;

class HttpTransport : public virtual Object {
public:
    /// Transfers that fail for a fault of the device itself note it in `faults`.
    explicit HttpTransport(Ptr<LocalFaults> faults);
    ~HttpTransport() override;

    /// A file of certificates to trust, such as that of a local back end. It holds for later transfers.
    void setCaFile(std::string path);

    /// Any thread may call this.
    std::shared_ptr<HttpTransfer> start(HttpTransfer::Request request);
    /// Makes an unfinished transfer finish soon, with an error.
    void abandon(HttpTransfer& transfer);
    int unfinishedCount() const { return _unfinished; }
    /// The most bytes that one answer has held at once since the transport was made: what a server, whatever it
    /// sends, has cost the client's memory.
    int64_t mostBytesHeld() const { return _mostBytesHeld; }

private:
    struct Job;

    void run();
    void adoptWaitingJobs();
    void configure(Job& job);
    void finishCompletedJobs();
    void finishAbandonedJobs();
    void finish(Job& job, std::string error);

    Ptr<LocalFaults> _faults;
    void* _multi = nullptr;
    std::mutex _mutex;
    std::string _caFile;
    std::list<Job> _waiting;
    /// Touched by the background thread only.
    std::list<Job> _running;
    std::atomic<int> _unfinished = 0;
    /// Written by the background thread only.
    std::atomic<int64_t> _mostBytesHeld = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace tw
