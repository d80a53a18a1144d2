/*
 * Lists the fields of the subscription records and derives two facts from them: when the next
 * accrual is due and whether anything waits to be collected.
 */
#include "game/data/store/GOSubscriptions.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(GOSubscription::GOSubscriptionStatus, active, expired);
TW_FIELDS(GOSubscription, rewards, expired_at, last_accure, status, option);
TW_ENUM_VALUES(GOSubscriptionOffer::Types, promo, autorenew, winback);
TW_FIELDS(GOSubscriptionOffer, type, option);
TW_FIELDS(GOSubscriptionOffers, show);
TW_FIELDS(GOSubscriptions, active, offers);

std::int64_t GOSubscription::nextAccure() const {
    return last_accure + AccrualPeriod;
}

// Looks at the rewards alone, so an expired subscription can still be claimable.
bool GOSubscription::isClaimable() const {
    return !RecompenseHelperInfo::getInfo(rewards).isEmpty;
}

} // namespace tw
