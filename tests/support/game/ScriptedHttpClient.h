#pragma once

#include "game/core/threading/WaitObjects.h"
#include "game/server/http/IAsyncHttpClient.h"

#include "base/List.h"

namespace tw {

/// Records HTTP requests and leaves each waiting until the test answers it.
class ScriptedHttpClient : public IAsyncHttpClient {
public:
    Ptr<ICoroutineInstruction> sendAsync(Ptr<AsyncHttpRequest> request) override;

    /// Oldest first: all of them, or those whose URL contains the text.
    List<Ptr<AsyncHttpRequest>> requests(std::string_view urlPart = {}) const;
    /// Ends the oldest waiting request whose URL contains the text, and runs its callback. Throws when there is none.
    void answer(std::string_view urlPart, int statusCode, const std::string& body);

private:
    struct Exchange {
        Ptr<AsyncHttpRequest> request;
        Ptr<WaitForSignal> ended;
    };

    List<Exchange> _exchanges;
};

} // namespace tw
