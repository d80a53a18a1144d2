#include "game/platform/stat/Stat.h"

#include "base/Backoff.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/settings/ISettings.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/server/http/IAsyncHttpClient.h"

#include <deque>

namespace tw {
namespace {

constexpr char LogTag[] = "Stat";
constexpr char BackendLogTag[] = "StatBackend";
constexpr int kFormatVersion = 2;
constexpr int kHttpOk = 200;
constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;
/// Events that wait for the statistics service to come back; beyond them the oldest are dropped.
constexpr std::size_t kMostWaitingEvents = 100;

} // namespace

/// Posts each event as one flat JSON object. While the service fails, events wait in a queue of their own and go one
/// at a time, each try after a longer pause than the last, so that a lost service is neither hammered nor logged over.
class OndrelStatBackend final : public virtual Object {
public:
    OndrelStatBackend(Ptr<IAsyncHttpClient> httpClient, Ptr<ILog> log, Ptr<ISettings> settings,
                      Ptr<IScheduler> scheduler)
        : _httpClient(std::move(httpClient)),
          _log(std::move(log)),
          _settings(std::move(settings)),
          _scheduler(std::move(scheduler)) {}

    void sendEvent(const StatEvent& statEvent) {
        Json body = Json::object({{"project", statEvent.project}, {"site", statEvent.site}, {"type", statEvent.type}});
        for (const EventField& field : statEvent.customFields) {
            if (!body.contains(field.fieldName)) {
                body.set(field.fieldName, field.value);
            }
        }
        const std::string text = body.dump();
        _log->Log(LogLevels::Debug, BackendLogTag, text);
        if (isFailing()) {
            wait(text);
        } else {
            post(text);
        }
    }

private:
    bool isFailing() const { return _isFailing || !_waiting.empty(); }

    void post(const std::string& body) {
        const std::string url = serviceAddress(*_settings, _settings->serviceSettings()->statisticsUrl, "event");
        const Ptr<AsyncHttpRequest> request = make<AsyncHttpRequest>(AsyncHttpRequest::Method::POST, url);
        request->body = body;
        request->callback = bind(this, &OndrelStatBackend::onAnswer);
        _httpClient->sendAsync(request);
    }

    void onAnswer(const Ptr<AsyncHttpRequest>& request, int statusCode, const std::string& body) {
        if (statusCode == kHttpOk) {
            _log->Log(BackendLogTag, "Event send!");
            if (std::exchange(_isFailing, false))
                _pause.reset();
            sendNextWaiting();
            return;
        }
        if (!std::exchange(_isFailing, true))
            _log->LogErrorFormat(BackendLogTag, "Error sending event: {0}", body);
        // A request that the service refuses as it stands would be refused again.
        const bool isWorthRetrying = statusCode < kFirstClientError || statusCode >= kFirstServerError;
        if (isWorthRetrying) {
            _waiting.push_front(request->body);
            dropOverflow();
        }
        scheduleRetry();
    }

    void wait(const std::string& body) {
        _waiting.push_back(body);
        dropOverflow();
    }

    void dropOverflow() {
        if (_waiting.size() > kMostWaitingEvents) {
            _waiting.pop_front();
            if (!std::exchange(_hasDropped, true))
                _log->LogFormat(
                    LogLevels::Warning, BackendLogTag,
                    "The statistics service is away; of the events that wait for it, the oldest are dropped");
        }
    }

    void scheduleRetry() {
        if (!_retry)
            _retry = _scheduler->schedule(_pause.next(), bindWeak(this, &OndrelStatBackend::retry));
    }

    void retry() {
        _retry = nullptr;
        sendNextWaiting();
    }

    void sendNextWaiting() {
        if (_waiting.empty() || _retry)
            return;
        const std::string body = _waiting.front();
        _waiting.pop_front();
        post(body);
        if (_waiting.empty())
            _hasDropped = false;
    }

    Ptr<IAsyncHttpClient> _httpClient;
    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IScheduler> _scheduler;
    std::deque<std::string> _waiting;
    Ptr<ISchedulerTask> _retry;
    Backoff _pause;
    bool _isFailing = false;
    bool _hasDropped = false;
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
