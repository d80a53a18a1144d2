#include "game/server/http/HttpTransport.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "game/core/storage/LocalFaults.h"

#include <curl/curl.h>

namespace tw {
namespace {

constexpr int kPollIntervalMs = 1000;
constexpr long kMaxRedirects = 8;
/// A connection kept open by the server is used again only this soon after its last answer: servers close the ones that
/// idle a few seconds, and a request written into one as it closes fails with a broken pipe.
constexpr long kMostSecondsToReuseAConnection = 2;
constexpr char kAbandoned[] = "The transfer was abandoned";
constexpr char kTooLong[] = "The answer is longer than its most of {0} bytes";

/// What fails for the device's own settings would fail on any network.
std::optional<LocalFault> localFaultOf(CURLcode code) {
    return code == CURLE_SSL_CACERT_BADFILE ? std::optional(LocalFault::CertificateFile) : std::nullopt;
}

/// Grows a body to take `count` more bytes by doubling, as a string does, but never past `most`, which a string's own
/// doubling would pass: a reserve on an empty string allocates what it is asked for.
void makeRoom(std::string& body, size_t count, int64_t most) {
    const size_t needed = body.size() + count;
    if (needed <= body.capacity())
        return;
    const auto doubled = static_cast<int64_t>(std::max(needed, 2 * body.capacity()));
    std::string grown;
    grown.reserve(static_cast<size_t>(std::max(std::min(doubled, most), static_cast<int64_t>(needed))));
    grown.append(body);
    body.swap(grown);
}

bool isLoopback(std::string_view url) {
    const size_t scheme = url.find("://");
    std::string_view host = url.substr(scheme == std::string_view::npos ? 0 : scheme + 3);
    host = host.substr(0, host.find_first_of(":/"));
    return host == "localhost" || host == "127.0.0.1";
}

} // namespace

struct HttpTransport::Job {
    std::shared_ptr<HttpTransfer> transfer;
    std::string caFile;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool tooLong = false;
    std::atomic<int64_t>* mostBytesHeld = nullptr;

    // Every answer passes here, so this is where its size is bounded, whoever asked and whatever the server sends: a
    // length announced past the bound fails at the first bytes, and a chunked stream at the bytes that would pass it.
    static size_t receive(char* bytes, size_t, size_t count, void* context) noexcept {
        Job& job = *static_cast<Job*>(context);
        HttpTransfer& transfer = *job.transfer;
        const int64_t most = transfer.request().mostBytes;
        curl_off_t expected = 0;
        curl_easy_getinfo(job.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        const int64_t held = transfer._bytesReceived;
        if (expected > most || static_cast<int64_t>(count) > most - held) {
            job.tooLong = true;
            return 0; // which ends the transfer
        }
        try {
            // One allocation of the announced size, where growing by doubling would at times hold twice the answer.
            makeRoom(transfer._result.body, held == 0 && expected > 0 ? static_cast<size_t>(expected) : count, most);
            transfer._result.body.append(bytes, count);
        } catch (const std::exception&) {
            return 0;
        }
        transfer._bytesExpected = expected > 0 ? expected : 0;
        transfer._bytesReceived += static_cast<int64_t>(count);
        const auto capacity = static_cast<int64_t>(transfer._result.body.capacity());
        if (capacity > *job.mostBytesHeld)
            *job.mostBytesHeld = capacity;
        return count;
    }
};

HttpTransport::HttpTransport(Ptr<LocalFaults> faults) : _faults(std::move(faults)) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi)
        throw std::runtime_error("The HTTP library could not be initialised");
}

HttpTransport::~HttpTransport() {
    _stopping = true;
    curl_multi_wakeup(_multi);
    if (_thread.joinable())
        _thread.join();
    curl_multi_cleanup(_multi);
}

void HttpTransport::setCaFile(std::string path) {
    const std::lock_guard lock(_mutex);
    _caFile = std::move(path);
}

std::shared_ptr<HttpTransfer> HttpTransport::start(HttpTransfer::Request request) {
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    const std::lock_guard lock(_mutex);
    ++_unfinished;
    _waiting.push_back({transfer, _caFile});
    if (!_thread.joinable())
        _thread = std::thread(&HttpTransport::run, this);
    curl_multi_wakeup(_multi);
    return transfer;
}

void HttpTransport::abandon(HttpTransfer& transfer) {
    transfer._abandoned = true;
    curl_multi_wakeup(_multi);
}

void HttpTransport::run() {
    while (!_stopping) {
        adoptWaitingJobs();
        finishAbandonedJobs();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        finishCompletedJobs();
        curl_multi_poll(_multi, nullptr, 0, kPollIntervalMs, nullptr);
    }
    adoptWaitingJobs();
    while (!_running.empty())
        finish(_running.front(), kAbandoned);
}

void HttpTransport::adoptWaitingJobs() {
    const std::lock_guard lock(_mutex);
    while (!_waiting.empty()) {
        _running.splice(_running.end(), _waiting, _waiting.begin());
        Job& job = _running.back();
        job.mostBytesHeld = &_mostBytesHeld;
        job.easy = curl_easy_init();
        if (job.easy)
            configure(job);
        if (!job.easy || curl_multi_add_handle(_multi, job.easy) != CURLM_OK)
            finish(job, "The transfer could not be started");
    }
}

void HttpTransport::configure(Job& job) {
    const HttpTransfer::Request& request = job.transfer->request();
    CURL* easy = job.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::receive);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMostSecondsToReuseAConnection);

    // Addresses come from servers: they must not reach local files, nor redirect away from an encrypted connection.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (!job.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
    if (isLoopback(request.url))
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");

    if (request.stallTimeoutSeconds > 0) {
        const long seconds = request.stallTimeoutSeconds;
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const std::string& header : request.headers)
        job.headers = curl_slist_append(job.headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
}

void HttpTransport::finishCompletedJobs() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        Job* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        const CURLcode code = message->data.result;
        std::string reason = job->errorText[0] != '\0' ? job->errorText.data() : curl_easy_strerror(code);
        if (job->tooLong)
            reason = format(kTooLong, job->transfer->request().mostBytes);
        if (const std::optional<LocalFault> fault = localFaultOf(code))
            _faults->note(*fault);
        finish(*job, code == CURLE_OK ? "" : reason);
    }
}

void HttpTransport::finishAbandonedJobs() {
    for (auto next = _running.begin(); next != _running.end();) {
        Job& job = *next++;
        if (job.transfer->_abandoned)
            finish(job, kAbandoned);
    }
}

void HttpTransport::finish(Job& job, std::string error) {
    const std::shared_ptr<HttpTransfer> transfer = job.transfer;
    long statusCode = 0;
    if (error.empty())
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &statusCode);
    else
        std::string().swap(transfer->_result.body); // its memory too, which `clear` would keep
    transfer->_result.statusCode = static_cast<int>(statusCode);
    transfer->_result.error = std::move(error);

    curl_multi_remove_handle(_multi, job.easy);
    curl_easy_cleanup(job.easy);
    curl_slist_free_all(job.headers);
    _running.remove_if([&job](const Job& other) { return &other == &job; });

    transfer->_finished = true;
    transfer->_finished.notify_all();
    --_unfinished;
    // Whoever waits for it looks at the next frame.
    Application::hurryNextFrame();
}

} // namespace tw
