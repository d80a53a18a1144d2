/*
 * Keeps running subscriptions and the offers shown for them in two separate branches of
 * GOSubscriptions, both ending in maps by string key.
 */
#pragma once

// The player's subscriptions and the promos for them.

#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

struct GOSubscription : Record {
    enum class GOSubscriptionStatus { active, expired };

    // Added straight to last_accure, which must therefore be in seconds too: an accrual at 1000
    // puts the next one at 87400.
    static constexpr int AccrualPeriod = 24 * 60 * 60; // seconds

    Ptr<RecompenseHelper> rewards; // ready to collect
    std::int64_t expired_at = 0;
    std::int64_t last_accure = 0; // the last daily accrual
    GOSubscriptionStatus status = GOSubscriptionStatus::active;
    std::string option;

    std::int64_t nextAccure() const;
    // Goes by the stored status and does not compare expired_at with a clock.
    bool isActive() const { return status == GOSubscriptionStatus::active; }
    bool isClaimable() const;

    TW_RECORD(GOSubscription);
};
TW_ENUM(GOSubscription::GOSubscriptionStatus);

struct GOSubscriptionOffer : Record {
    enum class Types { promo, autorenew, winback };

    Types type = Types::promo;
    std::string option;

    TW_RECORD(GOSubscriptionOffer);
};
TW_ENUM(GOSubscriptionOffer::Types);

struct GOSubscriptionOffers : Record {
    StringMap<Ptr<GOSubscriptionOffer>> show;

    TW_RECORD(GOSubscriptionOffers);
};

struct GOSubscriptions : Record {
    StringMap<Ptr<GOSubscription>> active;
    Ptr<GOSubscriptionOffers> offers;

    TW_RECORD(GOSubscriptions);
};

} // namespace tw
