// Sends one form and parses its answer. Form values and answer bodies are never logged.
#pragma once

#include "game/server/http/IJsonHttpClient.h"

namespace tw {

class AsyncHttpRequest;
class IAsyncHttpClient;
class IHomeThreadHelper;
class IJsonToDictionary;
class ILog;

class JsonHttpClient : public IJsonHttpClient {
public:
    JsonHttpClient(Ptr<IHomeThreadHelper> homeThread, Ptr<IAsyncHttpClient> httpClient,
                   Ptr<IJsonToDictionary> jsonToDictionary, Ptr<ILog> log);

    int resultCode() const override { return _resultCode; }
    const Json& result() const override { return _result; }
    bool hasGoodResult() const override;

    Ptr<ICoroutineInstruction> get(std::string url, Fields fields = {}, OnDone onDone = {},
                                   OnError onError = {}) override;
    Ptr<ICoroutineInstruction> post(std::string url, Fields fields = {}, OnDone onDone = {},
                                    OnError onError = {}) override;

private:
    // Serves both get and post, which differ only in the flag they give to makeRequest.
    Ptr<ICoroutineInstruction> start(Ptr<AsyncHttpRequest> request, OnDone onDone, OnError onError);
    // Takes its arguments by value, because the routine is suspended while the request runs and
    // references to a caller's objects could be gone by then.
    Routine run(Ptr<AsyncHttpRequest> request, OnDone onDone, OnError onError);
    // Turns a parser's exception into a null value. With the body unreadable, run then reports 0
    // for status 200, but 500 for status 500.
    Json tryParse(const std::string& body) const;

    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IAsyncHttpClient> _httpClient;
    Ptr<IJsonToDictionary> _jsonToDictionary;
    Ptr<ILog> _log;
    // Stays 0 from the start of a request until its answer is in.
    int _resultCode = 0;
    Json _result;
};

} // namespace tw
