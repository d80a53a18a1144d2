/*
 * Keeps each HTTP request in a list beside the signal that its sender waits on, which also tells
 * whether it has been answered, so answered requests stay listed.
 */
#include "support/game/ScriptedHttpClient.h"

#include "base/Format.h"
#include "base/Text.h"

namespace tw {

Ptr<ICoroutineInstruction> ScriptedHttpClient::sendAsync(Ptr<AsyncHttpRequest> request) {
    _exchanges.push_back({std::move(request), make<WaitForSignal>()});
    return _exchanges.back().ended;
}

List<Ptr<AsyncHttpRequest>> ScriptedHttpClient::requests(std::string_view urlPart) const {
    return _exchanges.map([](const Exchange& exchange) { return exchange.request; })
        .filter([urlPart](const Ptr<AsyncHttpRequest>& request) { return text::contains(request->url, urlPart); });
}

void ScriptedHttpClient::answer(std::string_view urlPart, int statusCode, const std::string& body) {
    const Exchange waiting = _exchanges.find([urlPart](const Exchange& exchange) {
        return !exchange.ended->ready() && text::contains(exchange.request->url, urlPart);
    });
    if (!waiting.request)
        throw Error(format("No HTTP request to '{0}' is waiting", urlPart));
    // The result is stored before the signal and the callback, so whoever they wake finds it
    // filled in. `waiting` is a copy, so a callback may send another request and grow the list.
    waiting.request->resultStatusCode = statusCode;
    waiting.request->resultBody = body;
    waiting.ended->signal();
    waiting.request->callback.callIfSet(waiting.request, statusCode, body);
}

} // namespace tw
