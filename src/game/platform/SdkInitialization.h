#pragma once

#include "game/platform/IPartnerSource.h"

/// What start-up calls to connect the game to the outside analytics services.
namespace tw {

/// The social network: activation, milestones and links. It is used only under the "auto-server" configuration.
class FacebookInitialization {
public:
    static void init();
    /// Starts the service, or tells it that the game is active again.
    static void initFacebook();
    /// On every resume: a start that has not finished is begun again.
    static void onApplicationResumeHandler() { initFacebook(); }

    /// For the service's link answers. They raise the events below with `getLink` of the address.
    static void AppLinkCallback(const std::string& url);
    static void FetcherDeepLink(const std::string& url);
    static Event<const std::string&>& onGetApplink();
    static Event<const std::string&>& onGetDeffered();

    /// The partner that one of the game's own links names; empty for any other address.
    static std::string getLink(const std::string& url);
};

/// A partner source that answers with a link from the social network.
class FacebookLinkPartner : public IPartnerSource {
public:
    std::string partnerName() const override { return _name; }
    bool priority() const override { return true; }

protected:
    FacebookLinkPartner(std::string name, Event<const std::string&>& onLink);

private:
    std::string _name;
};

struct FacebookAppLinkPartner final : FacebookLinkPartner {
    FacebookAppLinkPartner() : FacebookLinkPartner("FacebookApplink", FacebookInitialization::onGetApplink()) {}
};

struct FacebookDefferedPartner final : FacebookLinkPartner {
    FacebookDefferedPartner() : FacebookLinkPartner("FacebookDeffered", FacebookInitialization::onGetDeffered()) {}
};

class FirebaseInitialization {
public:
    static void init();
};

class EngineAnalyticsInitialization {
public:
    static void init();
};

class SearchADsInitialization {
public:
    /// Reports the search advertisement that led to this installation, if the phone knows of one.
    static void sendSearchStat();
};

} // namespace tw
