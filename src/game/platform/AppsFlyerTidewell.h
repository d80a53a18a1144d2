#pragma once

#include "game/platform/IPartnerSource.h"

namespace tw {

class IAttribution;
class ILog;
class ISettings;

/// The game's side of the attribution service: the partner source that start-up registers.
class IAppsFlyerTidewell : public IPartnerSource {
public:
    /// Register it with `PartnerHelper` first: the answer may come at once.
    virtual void init() = 0;
    virtual void setPartner(const std::string& partner) = 0;
    virtual std::string getPartner() const = 0;
    /// Reports a real-money purchase, whatever the server.
    virtual void purchase(const std::string& purchaseId, const std::string& currencyCode, float amount) = 0;
};

class AppsFlyerTidewell final : public IAppsFlyerTidewell {
public:
    AppsFlyerTidewell(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IAttribution> attribution);

    /// The service's id of this installation.
    static std::string getAppsflyerId();

    std::string partnerName() const override { return "AppsFlyer"; }
    bool priority() const override { return true; }
    void init() override;
    void setPartner(const std::string& partner) override;
    std::string getPartner() const override { return _partner; }
    void purchase(const std::string& purchaseId, const std::string& currencyCode, float amount) override;

private:
    // The service hands its conversion answers to these two callbacks, so no scene object has to take its messages
    // for it; they log under the tracker's own tag.
    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IAttribution> _attribution;
    std::string _partner;
};

} // namespace tw
