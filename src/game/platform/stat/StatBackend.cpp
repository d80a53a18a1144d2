/*
 * Turns a completed statistics event into flat JSON and sends it over HTTP. The public sendEvent
 * leads to the backend's _sendEvent, which builds the body and calls the two-string sendEvent; the
 * answer comes back to onAnswer, where it ends in the log.
 */
#include "game/platform/stat/StatBackend.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw {
namespace {

constexpr int kHttpOk = 200;

} // namespace

StatBackend::StatBackend(Stat::StatBackendType type, Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log)
    : backendType(type), _log(std::move(log)), _httpClient(std::move(httpClient)) {}

void StatBackend::sendEvent(const std::string& url, const std::string& postData) {
    const auto method = postData.empty() ? AsyncHttpRequest::Method::GET : AsyncHttpRequest::Method::POST;
    const Ptr<AsyncHttpRequest> request = make<AsyncHttpRequest>(method, url);
    request->body = postData;
    request->callback = bind(this, &StatBackend::onAnswer);
    _httpClient->sendAsync(request);
}

void StatBackend::onAnswer(const Ptr<AsyncHttpRequest>&, int statusCode, const std::string& body) {
    // Only 200 counts as success; another 2xx status, such as 204, is logged as an error.
    if (statusCode == kHttpOk) {
        _log->Log(LogTag, "Event send!");
    } else {
        // The service's own answer, or the transport's: nothing of the player.
        _log->LogErrorFormat(LogTag, "Error sending event: {0}", body);
    }
}

OndrelStatBackend::OndrelStatBackend(Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log, Ptr<ISettings> settings)
    : StatBackend(Stat::StatBackendType::OndrelStatBackend, std::move(httpClient), std::move(log)),
      _settings(std::move(settings)) {}

void OndrelStatBackend::_sendEvent(const StatEvent& statEvent) {
    Json body = Json::object({{"project", statEvent.project}, {"site", statEvent.site}, {"type", statEvent.type}});
    for (const EventField& field : statEvent.customFields) {
        // The first value of a key wins. A custom field cannot replace project, site or type, and
        // since Stat appends group fields after the event's own, an event's level of 5 beats a
        // group's level of 3.
        if (!body.contains(field.fieldName)) {
            body.set(field.fieldName, field.value);
        }
    }
    // The keys, not the values: those hold the player's and the device's ids.
    _log->Log(LogLevels::Debug, LogTag, text::join(body.keys(), ","));
    // The address is read from the settings at each sending.
    sendEvent(serviceAddress(*_settings, _settings->serviceSettings()->statisticsUrl, "event"), body.dump());
}

} // namespace tw
