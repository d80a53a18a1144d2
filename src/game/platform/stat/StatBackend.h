#pragma once

#include "game/platform/stat/Stat.h"

namespace tw {

class AsyncHttpRequest;
class IAsyncHttpClient;
class ILog;
class ISettings;

/// A service that statistics events are posted to, one request each. The answer is only logged: an event that fails
/// is lost, and none is queued, retried or stored, since the statistics are worth less than the traffic and memory a
/// queue would cost.
class StatBackend : public virtual Object {
public:
    static constexpr char LogTag[] = "StatBackend";

    const Stat::StatBackendType backendType;

    /// Writes the event in the backend's own form and posts it.
    void sendEvent(const StatEvent& statEvent) { _sendEvent(statEvent); }
    /// A POST of the text, or a GET when there is none.
    void sendEvent(const std::string& url, const std::string& postData);

protected:
    StatBackend(Stat::StatBackendType type, Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log);

    virtual void _sendEvent(const StatEvent& statEvent) = 0;

    Ptr<ILog> _log;

private:
    void onAnswer(const Ptr<AsyncHttpRequest>& request, int statusCode, const std::string& body);

    Ptr<IAsyncHttpClient> _httpClient;
};

/// Posts each event as one flat JSON object to the statistics service's "event" address.
class OndrelStatBackend final : public StatBackend {
public:
    OndrelStatBackend(Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log, Ptr<ISettings> settings);

private:
    void _sendEvent(const StatEvent& statEvent) override;

    Ptr<ISettings> _settings;
};

} // namespace tw
