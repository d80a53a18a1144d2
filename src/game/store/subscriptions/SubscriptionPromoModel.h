#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// A subscription option that the server wants advertised: the key is the subscription's id.
struct SubscriptionPromoOffer {
    std::string OfferName;
    Ptr<GOSubscriptionOffer> Data;
};

/// The promos that the server lists, each shown once while the game runs.
class ISubscriptionPromoModel : public virtual IServerModel {
public:
    virtual bool HasPromoToShow() = 0;
    virtual std::optional<SubscriptionPromoOffer> GetPromoToShow() = 0;
    virtual void MarkPromoAsShown(const std::string& offerName) = 0;
};

class SubscriptionPromoModel final : public ServerModel, public ISubscriptionPromoModel {
public:
    SubscriptionPromoModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    bool HasPromoToShow() override { return GetPromoToShow().has_value(); }
    std::optional<SubscriptionPromoOffer> GetPromoToShow() override;
    void MarkPromoAsShown(const std::string& offerName) override { _shown.set(offerName, true); }

private:
    void UpdateOffers();

    Ptr<IPlayerState> _playerState;
    List<SubscriptionPromoOffer> _offers;
    StringMap<bool> _shown;
    bool _offersChanged = true;
};

} // namespace tw
