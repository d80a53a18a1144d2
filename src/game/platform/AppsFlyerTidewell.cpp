/*
 * Connects the game to the attribution service: it starts the service, reports launches,
 * milestones and purchases, and learns which campaign brought the player. `init` does the setup in
 * order, and the conversion answer comes back later or at once through one of two callbacks. A
 * successful answer ends in `setPartner`, which stores the campaign's name and announces it.
 */
#include "game/platform/AppsFlyerTidewell.h"

#include "base/Regex.h"
#include "base/Text.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/settings/ISettings.h"
#include "game/platform/Milestones.h"

namespace tw {
namespace {

constexpr char LogTag[] = "AppsFlyerTidewell";
constexpr char TrackerLogTag[] = "AppsFlyer";

} // namespace

AppsFlyerTidewell::AppsFlyerTidewell(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IAttribution> attribution)
    : _log(std::move(log)), _settings(std::move(settings)), _attribution(std::move(attribution)) {}

std::string AppsFlyerTidewell::getAppsflyerId() {
    // A static method has no `_attribution` to use, so it asks the service registry.
    return service<IAttribution>()->installationId();
}

void AppsFlyerTidewell::init() {
    // The case of the name doesn't matter: "Dev" and "my-dev-server" both turn debug mode on.
    const bool debug = text::contains(text::toLower(_settings->serverConfigurationName()), "dev");
    _log->Log(LogTag, "Init AppsFlyer");
    // The service takes its key and its debug mode in one call.
    _attribution->start(_settings->serviceSettings()->appsflyerDevKey, debug);
    _log->LogFormat(LogTag, "AppsFlyer debug set to {0}", debug);
    _attribution->requestConversionData(bind(this, &AppsFlyerTidewell::didReceiveConversionData),
                                        bind(this, &AppsFlyerTidewell::didReceiveConversionDataWithError));
    _attribution->reportLaunch();
    _log->Log(LogTag, "AppsFlyer track launch");

    // Forwarding begins only after the service has been started and the launch reported. The last
    // event is listed without a name to report it under.
    forwardMilestones(LogTag, _attribution,
                      {{GlobalEventsName::TutorialComplete, {}, "af_tutorial_completion", {{"af_success", "true"}}},
                       {GlobalEventsName::IntroComplete, {}, "intro_completion"},
                       {GlobalEventsName::RegionComplete, {}, "region_completion"},
                       {GlobalEventsName::CustomThirdpartyEvent}});
}

void AppsFlyerTidewell::setPartner(const std::string& partner) {
    // Stored before the announcement, so that a listener that calls `getPartner` gets the new
    // value.
    _partner = partner;
    onPartnerReceived(this, partner);
}

void AppsFlyerTidewell::purchase(const std::string& purchaseId, const std::string& currencyCode, float amount) {
    // All values go out as text, and each call counts as a single item.
    _attribution->report("af_purchase", {{"af_currency", currencyCode},
                                         {"af_revenue", toString(amount)},
                                         {"af_content_id", purchaseId},
                                         {"af_quantity", "1"}});
}

void AppsFlyerTidewell::didReceiveConversionData(const std::string& conversionData) {
    _log->LogFormat(TrackerLogTag, "got conversion data: {0}", conversionData);
    // The lazy group stops at the first quote, so "campaign":"spring" yields spring. A campaign
    // that is null, or a space after the colon, gives no match; the partner is then empty but is
    // still announced.
    const std::optional<RegexMatch> campaign = Regex("\"campaign\":\"(.*?)\"").match(conversionData);
    const std::string partner = campaign ? campaign->group(1) : std::string();
    _log->LogFormat(TrackerLogTag, "Current partner: {0}", partner);
    setPartner(partner);
}

void AppsFlyerTidewell::didReceiveConversionDataWithError(const std::string& error) {
    // An error is only logged: the partner keeps its value and no listener is told.
    _log->LogErrorFormat(TrackerLogTag, "got conversion data error: {0}", error);
}

} // namespace tw
