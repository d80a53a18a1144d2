#pragma once

#include "base/Event.h"
#include "base/Ptr.h"
#include "base/Record.h"
#include "game/server/models/IServerModel.h"

#include <string>

namespace tw {

struct OfferData;

/// Which current offer the player has seen. One that the server starts again counts as a new one.
struct OfferSaveData : Record {
    std::string shownOfferId;
    std::int64_t started_at = 0;

    static Ptr<OfferSaveData> fromOfferData(const Ptr<OfferData>& offer);
    bool equals(const Ptr<OfferSaveData>& other) const;

    TW_RECORD(OfferSaveData);
};

/// Follows the player's time-limited real-money deals.
class IOfferModel : public virtual IServerModel {
public:
    Event<> onOffersChanged;
    Event<> onChestOffer;

    /// Kept on the device; empty when nothing has been saved.
    virtual Ptr<OfferSaveData> userSeenOffer() = 0;
    virtual void setUserSeenOffer(const Ptr<OfferSaveData>& seen) = 0;
    /// A chest offer has started since the last `seenChest`.
    virtual bool hasChestOffer() const = 0;
    /// The first current offer, if any; further ones are not shown.
    virtual Ptr<OfferData> getOfferData() const = 0;
    /// The first chest offer not yet shown in this process, if any.
    virtual Ptr<OfferData> getChestOfferData() const = 0;
    virtual void seenChest(const Ptr<OfferData>& chest) = 0;
};

} // namespace tw
