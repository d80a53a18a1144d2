#pragma once

#include "base/Routine.h"
#include "game/server/http/AsyncHttpRequest.h"

namespace tw {

/// Runs HTTP requests, each for at most 15 seconds.
class IAsyncHttpClient : public virtual Object {
public:
    /// Ready when the request has ended and its callback has run.
    virtual Ptr<ICoroutineInstruction> sendAsync(Ptr<AsyncHttpRequest> request) = 0;
};

} // namespace tw
