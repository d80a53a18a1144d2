#include "game/server/http/JsonHttpClient.h"

#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw {
namespace {

constexpr char LogTag[] = "JsonHttpClient";

bool isSuccess(int statusCode) {
    return statusCode >= 200 && statusCode <= 299;
}

} // namespace

JsonHttpClient::JsonHttpClient(Ptr<IHomeThreadHelper> homeThread, Ptr<IAsyncHttpClient> httpClient,
                               Ptr<IJsonToDictionary> jsonToDictionary, Ptr<ILog> log)
    : _homeThread(std::move(homeThread)),
      _httpClient(std::move(httpClient)),
      _jsonToDictionary(std::move(jsonToDictionary)),
      _log(std::move(log)) {}

bool JsonHttpClient::hasGoodResult() const {
    return isSuccess(_resultCode) && !_result.isNull();
}

Ptr<ICoroutineInstruction> JsonHttpClient::get(std::string url, Fields fields, OnDone onDone, OnError onError) {
    return start(AsyncHttpRequest::makeRequest(std::move(url), fields, true), std::move(onDone), std::move(onError));
}

Ptr<ICoroutineInstruction> JsonHttpClient::post(std::string url, Fields fields, OnDone onDone, OnError onError) {
    return start(AsyncHttpRequest::makeRequest(std::move(url), fields, false), std::move(onDone), std::move(onError));
}

Ptr<ICoroutineInstruction> JsonHttpClient::start(Ptr<AsyncHttpRequest> request, OnDone onDone, OnError onError) {
    // Cleared at the start rather than kept until the end: an unparsable success must leave no earlier result that
    // would make `hasGoodResult` true. Every use takes a fresh client, so nothing reads the earlier one.
    _resultCode = 0;
    _result = {};
    return _homeThread->executeCoroutine(run(std::move(request), std::move(onDone), std::move(onError)));
}

Routine JsonHttpClient::run(Ptr<AsyncHttpRequest> request, OnDone onDone, OnError onError) {
    _log->LogFormat(LogTag, "URL: {0}", AsyncHttpRequest::withoutQuery(request->url));
    co_await _httpClient->sendAsync(request);
    _resultCode = request->resultStatusCode;
    _log->LogFormat(LogTag, "Result code: {0}", _resultCode);

    const bool succeeded = isSuccess(_resultCode);
    // A copy, because a callback may start the next request on this client.
    const Json answer = succeeded || !request->resultBody.empty() ? tryParse(request->resultBody) : Json();
    _result = answer;
    if (!succeeded)
        onError.callIfSet(answer["code"].isInt() ? answer["code"].asInt() : _resultCode);
    else if (answer.isNull()) // the reader takes only an object: a body of another kind, `[1]` or `5`, reads as none
        onError.callIfSet(0);
    else
        onDone.callIfSet(answer);
}

Json JsonHttpClient::tryParse(const std::string& body) const {
    try {
        return _jsonToDictionary->parse(body);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tw
