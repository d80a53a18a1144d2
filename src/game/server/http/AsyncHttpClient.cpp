/*
 * Carries an AsyncHttpRequest through a background transfer and returns the outcome in the same
 * object. The routine copies what the transfer needs, starts it and looks at it once a frame. It
 * then writes status and body into the request and passes them to the callback.
 */
#include "game/server/http/AsyncHttpClient.h"

#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/http/HttpTransport.h"

namespace tw {
namespace {

constexpr int kTimeoutSeconds = 15;

HttpTransfer::Request describe(const AsyncHttpRequest& request) {
    HttpTransfer::Request transfer;
    transfer.url = request.url;
    // The transfer's own default is 0, which would fail any answer that has a body.
    transfer.mostBytes = request.mostBytes;
    transfer.headers = {"Cache-Control: max-age=0, no-cache, no-store", "Pragma: no-cache"};
    if (request.method == AsyncHttpRequest::Method::POST) {
        // A body that is set, even an empty one, makes the transfer a POST, so a GET leaves it
        // unset.
        transfer.body = request.body;
        transfer.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");
    }
    return transfer;
}

} // namespace

AsyncHttpClient::AsyncHttpClient(Ptr<IHomeThreadHelper> homeThread, Ptr<HttpTransport> transport, Ptr<IClock> clock,
                                 Ptr<ILog> log)
    : _homeThread(std::move(homeThread)),
      _transport(std::move(transport)),
      _clock(std::move(clock)),
      _log(std::move(log)) {}

Ptr<ICoroutineInstruction> AsyncHttpClient::sendAsync(Ptr<AsyncHttpRequest> request) {
    return _homeThread->executeCoroutine(run(std::move(request)));
}

Routine AsyncHttpClient::run(Ptr<AsyncHttpRequest> request) {
    const std::shared_ptr<HttpTransfer> transfer = _transport->start(describe(*request));
    // Also when the dispatcher drops this routine.
    const ScopeExit release([transport = _transport, transfer] { transport->abandon(*transfer); });

    const TimeSpan deadline = _clock->steady() + TimeSpan::fromSeconds(kTimeoutSeconds);
    // Waits before the first check, so even a transfer that fails at once reaches the callback
    // only after a suspension.
    do {
        co_await nextFrame;
    } while (!transfer->finished() && _clock->steady() < deadline);

    // Asked again, since the loop may also end on the deadline: an answer complete by now still
    // counts.
    if (transfer->finished()) {
        HttpTransfer::Result& result = transfer->result();
        if (!result.error.empty())
            _log->LogFormat(LogLevels::Warning, "AsyncHttpClient", "{0}: {1}",
                            AsyncHttpRequest::withoutQuery(request->url), result.error);
        request->resultStatusCode = result.statusCode;
        request->resultBody = std::move(result.body);
    } else {
        request->resultStatusCode = 0;
        request->resultBody = "The request has timed out";
    }
    request->callback.callIfSet(request, request->resultStatusCode, request->resultBody);
}

} // namespace tw
