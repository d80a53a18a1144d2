#pragma once

// The subscription catalogue, `ISimpleLibrary<Subscription>`, and one of its options joined to the player's state.

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

struct GOSubscription;
struct RecompenseHelper;

struct SubscriptionOption : Record {
    std::string product_id;
    Ptr<RecompenseHelper> rewards; ///< its premium is the daily one
    int base = 0;
    int bonus = 0;

    TW_RECORD(SubscriptionOption);
};

struct Subscription : Record {
    int period = 0; ///< days
    int grace = 0;
    int botMaxLimit = 0; ///< of the auto-battle bot's party
    StringMap<Ptr<SubscriptionOption>> options;

    TW_RECORD(Subscription);
};

/// All fields are empty for a subscription pack that matches no option of the catalogue.
struct SubscriptionWrapper : Record {
    std::string id;
    std::string optionId;
    Ptr<GOSubscription> subscription; ///< the player's, when it is on this very option
    Ptr<Subscription> subscriptionProduct;

    /// Empty when the catalogue lacks it.
    Ptr<SubscriptionOption> option() const;
    /// Empty unless the player holds this option.
    std::string productId() const;
    bool isActive() const;
    bool isClaimable() const;
};

} // namespace tw
