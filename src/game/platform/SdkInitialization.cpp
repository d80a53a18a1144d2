/*
 * Connects the game to outside social, analytics and attribution services. For the social network,
 * product analytics and engine analytics, init hands forwardMilestones the service and a table of
 * game events; the social network is then also started or reactivated. Link answers pass through
 * getLink and are raised as events, to which FacebookLinkPartner subscribes. Separately, the
 * phone's search-ad text is parsed into pairs, renamed and sent as a single statistics event. The
 * methods are static, so the link events and the advertising id are kept in sharedState.
 */
#include "game/platform/SdkInitialization.h"

#include "base/Regex.h"
#include "base/Text.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/platform/AdvertiseInitialization.h"
#include "game/platform/Milestones.h"
#include "game/platform/PhoneUtility.h"
#include "game/platform/SharedState.h"
#include "game/platform/stat/IStat.h"

namespace tw {
namespace {

using namespace GlobalEventsName;

constexpr char kSocialLogTag[] = "Facebook";
constexpr char kLinkScheme[] = "tidewell://";

struct SocialLinks : virtual Object {
    Event<const std::string&> onGetApplink;
    Event<const std::string&> onGetDeffered;
};

struct Advertising : virtual Object {
    std::string advertId;
};

// Maps the keys of the attribution text to field names of the statistics event. sendSearchStat
// drops a key that has no row here.
const StringMap<std::string>& KeyConverting() {
    static const StringMap<std::string> keys = {
        {"iad-adgroup-id", "adgroup_id/td16"},
        {"iad-adgroup-name", "adgroup_name/td32"},
        {"iad-attribution", "attribution/td8"},
        {"iad-campaign-id", "campaign_id/s"},
        {"iad-campaign-name", "campaign_name/td16"},
        {"iad-click-date", "click_date/datetime"},
        {"iad-conversion-date", "conversion_date/datetime"},
        {"iad-conversion-type", "conversion_type/td8"},
        {"iad-creativeset-id", "creativeset_id/s"},
        {"iad-creativeset-name", "creativeset_name/td32"},
        {"iad-keyword", "keyword/s"},
        {"iad-keyword-matchtype", "keyword_matchtype/td8"},
        {"iad-lineitem-id", "lineitem_id/s"},
        {"iad-lineitem-name", "lineitem_name/td32"},
        {"iad-org-name", "org_name/td16"},
        {"iad-purchase-date", "purchase_date/datetime"},
    };
    return keys;
}

/// Empty when a key comes twice.
StringMap<std::string> getSearchDict() {
    StringMap<std::string> pairs;
    // For `"iad-keyword" = "fish";` group 1 is iad-keyword, the dot after the equals sign takes
    // the space, and group 2 is "fish" with its quotes, which the replace strips. Group 2 stops at
    // the first semicolon.
    for (const RegexMatch& pair :
         Regex("\"([^\"\\n]*)\"[^=\\n]*=.([^;\\n]*).*;").matches(PhoneUtility::getiOSAttribution())) {
        if (!pairs.tryAdd(pair.group(1), text::replace(pair.group(2), "\"", ""))) {
            return {};
        }
    }
    return pairs;
}

} // namespace

void FacebookInitialization::init() {
    forwardMilestones(kSocialLogTag, service<ISocialNetwork>(),
                      {{TutorialComplete, "Tutorial complete", "fb_mobile_tutorial_completion"},
                       {IntroComplete, "Intro complete", "intro_completion"},
                       {RegionComplete, "Region complete", "region_completion"},
                       {CustomThirdpartyEvent}});
    // The milestones are handed over first and under every configuration; only the start below
    // depends on isAutoServer.
    initFacebook();
}

void FacebookInitialization::initFacebook() {
    if (!service<IGameController>()->isAutoServer()) {
        return;
    }
    const Ptr<ISocialNetwork> network = service<ISocialNetwork>();
    service<ILog>()->Log(kSocialLogTag, "Facebook initialized");
    // Reached from init and from every resume. Once the network is up, a call only reports
    // activation; until then it starts it, and activation waits for the callback.
    if (network->isInitialized()) {
        network->activateApp();
        return;
    }
    network->initialize([network] {
        service<ILog>()->Log(kSocialLogTag, "Facebook init complete");
        network->activateApp();
    });
}

void FacebookInitialization::AppLinkCallback(const std::string& url) {
    service<ILog>()->LogFormat(kSocialLogTag, url.empty() ? "FB Applink is null" : "FB Applink: {0}", url);
    // An empty or foreign address still raises the event, with an empty link, so listeners get an
    // answer either way.
    onGetApplink()(getLink(url));
}

void FacebookInitialization::FetcherDeepLink(const std::string& url) {
    service<ILog>()->LogFormat(kSocialLogTag, url.empty() ? "FB Fetcher Link is null" : "FB Fetcher Link: {0}", url);
    onGetDeffered()(getLink(url));
}

Event<const std::string&>& FacebookInitialization::onGetApplink() {
    return sharedState<SocialLinks>().onGetApplink;
}

Event<const std::string&>& FacebookInitialization::onGetDeffered() {
    return sharedState<SocialLinks>().onGetDeffered;
}

std::string FacebookInitialization::getLink(const std::string& url) {
    if (!url.starts_with(kLinkScheme)) {
        return {};
    }
    const std::size_t query = url.find('?');
    return query == std::string::npos ? url : text::replace(text::replace(url.substr(0, query), "://", "_"), "/", "_");
}

FacebookLinkPartner::FacebookLinkPartner(std::string name, Event<const std::string&>& onLink) : _name(std::move(name)) {
    // Passes on every link the event brings, the empty one included.
    onLink += bindWeak(this, [this](const std::string& link) { onPartnerReceived(this, link); });
}

void FirebaseInitialization::init() {
    forwardMilestones("Firebase", service<IProductAnalytics>(),
                      {{CustomThirdpartyEvent}, {TutorialComplete, {}, "tutorial_complete"}});
}

void EngineAnalyticsInitialization::init() {
    // Each service has its own name for a milestone: TutorialComplete is
    // "fb_mobile_tutorial_completion" for the social network and "tutorial_complete" for Firebase.
    forwardMilestones("EngineAnalytics", service<IEngineAnalytics>(),
                      {{TutorialComplete, "Tutorial complete", "TutorialComplete"},
                       {IntroComplete, "Intro complete", "IntroComplete"},
                       {RegionComplete, "Region complete", "RegionComplete"}});
}

void SearchADsInitialization::sendSearchStat() {
    const StringMap<std::string> pairs = getSearchDict();
    // Empty for a text without pairs and for one with a repeated key; neither sends an event.
    if (pairs.empty()) {
        return;
    }
    List<EventField> fields;
    for (const auto& [key, value] : pairs) {
        if (const std::string* fieldName = KeyConverting().find(key)) {
            fields.push_back({*fieldName, value});
        }
    }
    // Project and site are left for Stat::sendEvent to fill in. The event goes out even if no key
    // was recognised, then with no search fields of its own.
    service<IStat>()->sendEvent({"apple_search_ads", fields}, {FieldGroups::Global});
}

void AdvertiseInitialization::init() {
    service<IPhone>()->requestAdvertisingId([](const std::string& id, bool trackingAllowed, const std::string& error) {
        service<ILog>()->LogFormat("Advertising", "advertisingId {0} {1} {2}", id, trackingAllowed, error);
        // Until the phone answers, advertId() returns an empty string. The id is stored whatever
        // the other two arguments say.
        sharedState<Advertising>().advertId = id;
    });
}

std::string AdvertiseInitialization::advertId() {
    return sharedState<Advertising>().advertId;
}

} // namespace tw
