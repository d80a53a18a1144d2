// Runs each request as a step routine that polls its background transfer until it finishes or time runs out.
#pragma once

#include "game/server/http/IAsyncHttpClient.h"

namespace tw {

class HttpTransport;
class IClock;
class IHomeThreadHelper;
class ILog;

class AsyncHttpClient : public IAsyncHttpClient {
public:
    AsyncHttpClient(Ptr<IHomeThreadHelper> homeThread, Ptr<HttpTransport> transport, Ptr<IClock> clock, Ptr<ILog> log);

    Ptr<ICoroutineInstruction> sendAsync(Ptr<AsyncHttpRequest> request) override;

private:
    Routine run(Ptr<AsyncHttpRequest> request);

    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<HttpTransport> _transport;
    Ptr<IClock> _clock;
    Ptr<ILog> _log;
};

} // namespace tw
