/*
 * Lists the fields of the catalogue records and answers the wrapper's questions, with a null
 * pointer giving a null option, an empty id or false.
 */
#include "game/store/subscriptions/Subscription.h"

#include "base/Fields.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOSubscriptions.h"

namespace tw {

TW_FIELDS(SubscriptionOption, product_id, rewards, base, bonus);
TW_FIELDS(Subscription, period, grace, botMaxLimit, options);

Ptr<SubscriptionOption> SubscriptionWrapper::option() const {
    return subscriptionProduct ? subscriptionProduct->options.get(optionId) : nullptr;
}

// Tests both sides, because the player's subscription and the catalogue entry are separate
// pointers and either can be null.
std::string SubscriptionWrapper::productId() const {
    return subscription && option() ? option()->product_id : std::string();
}

bool SubscriptionWrapper::isActive() const {
    return subscription && subscription->isActive();
}

bool SubscriptionWrapper::isClaimable() const {
    return subscription && subscription->isClaimable();
}

} // namespace tw
