#include "game/platform/stat/Stat.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw {
namespace {

constexpr char LogTag[] = "Stat";
constexpr char BackendLogTag[] = "StatBackend";
constexpr int kFormatVersion = 2;
constexpr int kHttpOk = 200;

} // namespace

/// Posts each event as one flat JSON object. The answer is only logged: an event that fails is lost, and none is
/// queued, retried or stored, since the statistics are worth less than the traffic and memory a queue would cost.
/// There is one backend, so it stands alone rather than behind a list of backends.
class OndrelStatBackend final : public virtual Object {
public:
    OndrelStatBackend(Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log, Ptr<ISettings> settings)
        : _httpClient(std::move(httpClient)), _log(std::move(log)), _settings(std::move(settings)) {}

    void sendEvent(const StatEvent& statEvent) {
        Json body = Json::object({{"project", statEvent.project}, {"site", statEvent.site}, {"type", statEvent.type}});
        for (const EventField& field : statEvent.customFields) {
            if (!body.contains(field.fieldName)) {
                body.set(field.fieldName, field.value);
            }
        }
        // The keys, not the values: those hold the player's and the device's ids.
        _log->Log(LogLevels::Debug, BackendLogTag, text::join(body.keys(), ","));
        post(serviceAddress(*_settings, _settings->serviceSettings()->statisticsUrl, "event"), body.dump());
    }

private:
    void post(const std::string& url, const std::string& postData) {
        const auto method = postData.empty() ? AsyncHttpRequest::Method::GET : AsyncHttpRequest::Method::POST;
        const Ptr<AsyncHttpRequest> request = make<AsyncHttpRequest>(method, url);
        request->body = postData;
        request->callback = bind(this, &OndrelStatBackend::onAnswer);
        _httpClient->sendAsync(request);
    }

    void onAnswer(const Ptr<AsyncHttpRequest>&, int statusCode, const std::string& body) {
        if (statusCode == kHttpOk) {
            _log->Log(BackendLogTag, "Event send!");
        } else {
            // The service's own answer, or the transport's: nothing of the player.
            _log->LogErrorFormat(BackendLogTag, "Error sending event: {0}", body);
        }
    }

    Ptr<IAsyncHttpClient> _httpClient;
    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
};

Stat::Stat(Ptr<ILog> log, Ptr<IStatDataAggregator> statDataAggregator)
    : _log(std::move(log)),
      _statDataAggregator(std::move(statDataAggregator)),
      _backend(IoCHelper::instantiate<OndrelStatBackend>()) {}

void Stat::sendEvent(StatEvent statEvent, const List<FieldGroups>& statGroups) {
    if (statEvent.project.empty()) {
        statEvent.project = _project;
    }
    if (statEvent.site.empty()) {
        statEvent.site = Site;
    }
    if (statEvent.project.empty() || statEvent.type.empty()) {
        _log->LogError(LogTag, "Project, site and type must be defined");
        return;
    }
    for (const FieldGroups group : statGroups) {
        statEvent.customFields.append(_statDataAggregator->getFields(group));
    }
    statEvent.customFields.push_back({"v", kFormatVersion});
    _backend->sendEvent(statEvent);
}

} // namespace tw
