/*
 * Gathers facts about the device, the player and the failure into one form and sends it without
 * waiting for the result. `SendErrorToQuern` looks its services up at the time of the call, so
 * they must be registered by then. A standard exception thrown while the form is built or the
 * request is started ends in the log instead of reaching the caller.
 */
#include "game/server/Quern.h"

#include "base/Clock.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/data/localization/ILocalization.h"
#include "game/server/http/IAsyncHttpClient.h"

namespace tw::Quern {
namespace {

constexpr char LogTag[] = "Quern";
constexpr int kRandomSteps = 10'000'000;

// Dividing by a double keeps the fraction: index 2500000 gives 0.25, where integer division would
// give 0.
std::string address() {
    const Ptr<ISettings> settings = service<ISettings>();
    // The random query keeps caches from answering.
    const double random = service<IPlatformRandomizer>()->randomIndex(kRandomSteps) / double{kRandomSteps};
    return format("{0}?{1}", serviceAddress(*settings, settings->serviceSettings()->eventLogUrl, "addlog"), random);
}

std::string logText(const IPlatformStuff& platform, const std::vector<std::string>& additionalData) {
    const Ptr<IClock> clock = service<IClock>();
    // `LocalTime` has no date, and `Offset` is in whole seconds: two hours ahead of UTC reads
    // 7200.
    Fields pairs{{"Device ID", platform.getDeviceId()},
                 {"Locale", service<ILocalization>()->currentLocale()},
                 {"Version", platform.version()},
                 {"OS", platform.getOperatingSystem()},
                 {"Device", platform.getDeviceModel()},
                 {"LocalTime", clock->localNow().toString("HH:mm:ss")},
                 {"Offset", std::to_string(clock->utcOffset().wholeSeconds())}};
    // Testing `i + 1` keeps the value's index inside the list and also holds for an empty one,
    // where `size() - 1` would wrap around.
    for (size_t i = 0; i + 1 < additionalData.size(); i += 2)
        pairs.Add(additionalData[i], additionalData[i + 1]);
    std::string text;
    for (const auto& [key, value] : pairs)
        text += format("{0}: {1}\n", key, value);
    return text;
}

Fields form(const std::string& errorType, const std::vector<std::string>& additionalData) {
    const Ptr<IPlatformStuff> platform = service<IPlatformStuff>();
    const std::string deviceId = platform->getDeviceId();
    const std::string userId = service<IGameController>()->userId();
    // Without a user id the device id takes its place, so the field still tells senders apart.
    return {{"user_id", userId.empty() ? deviceId : userId},
            {"client_id", deviceId},
            {"username", service<IUserIdentification>()->getUserId()},
            {"version", platform->version()},
            {"project", "Tidewell"},
            {"browser", platform->getOperatingSystem()},
            {"type", errorType},
            {"ident", deviceId},
            {"log", logText(*platform, additionalData)}};
}

} // namespace

void SendErrorToQuern(const std::string& errorType, const std::vector<std::string>& additionalData) {
    const Ptr<ILog> log = service<ILog>();
    const bool paired = additionalData.size() % 2 == 0;
    if (!paired)
        log->LogErrorFormat(LogTag, "Additional data count must be a multiple of 2. Quern type: {0}", errorType);
    // Callers are often handling a failure already; the report must not add one.
    try {
        // In an odd list nothing shows which entry lacks its partner, so all of them are left out
        // and the report goes without them.
        const Fields fields = form(errorType, paired ? additionalData : std::vector<std::string>());
        const auto request = AsyncHttpRequest::makeRequest(address(), fields, false);
        // The callback outlives this call, so it holds copies. It takes the URL and not the
        // request, which would otherwise own a callback that owns the request.
        request->callback = [log, errorType, url = request->url] {
            log->LogFormat(LogTag, "Quern with event {0} send on {1}", errorType, url);
        };
        // The request runs as a routine of the main thread's dispatcher, so no engine object has to host it (and no
        // report can take down another's when two are in flight).
        service<IAsyncHttpClient>()->sendAsync(request);
    } catch (const std::exception& error) {
        log->LogErrorFormat(LogTag, "Could not report the event {0}: {1}", errorType, error.what());
    }
}

} // namespace tw::Quern
