#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// The promos that the server lists, each shown once while the game runs.
class ISubscriptionPromoModel : public virtual IServerModel {
public:
    /// A subscription option that the server wants advertised. Nested, as the offers have an `OfferData` of their own.
    struct OfferData {
        std::string OfferName; ///< the subscription's id
        Ptr<GOSubscriptionOffer> Data;
    };

    virtual bool HasPromoToShow() = 0;
    virtual std::optional<OfferData> GetPromoToShow() = 0;
    virtual void MarkPromoAsShown(const std::string& offerName) = 0;
};

class SubscriptionPromoModel final : public ServerModel, public ISubscriptionPromoModel {
public:
    SubscriptionPromoModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    bool HasPromoToShow() override { return GetPromoToShow().has_value(); }
    std::optional<OfferData> GetPromoToShow() override;
    void MarkPromoAsShown(const std::string& offerName) override { _shown.set(offerName, true); }

private:
    /// Whether the document holds the list of promos at all.
    bool CheckState() const;
    void UpdateOffers();

    Ptr<IPlayerState> _playerState;
    List<OfferData> _offers;
    StringMap<bool> _shown;
    bool _offersChanged = true;
};

} // namespace tw
