/*
 * Answers what the store asks of a sellable item by looking at which of its pointers is set. The
 * getters test the kinds in a fixed order and fall back to an empty value when none applies, so a
 * caller needs no check of its own. The ids of subscriptions and offers come from helpers that
 * look up the chosen option.
 */
#include "game/store/catalogue/ProductWrapper.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/data/store/PlayerOffers.h"
#include "game/server/Quern.h"
#include "game/store/catalogue/Pack.h"
#include "game/store/subscriptions/Subscription.h"

namespace tw {
namespace {

constexpr int kClanCardHeight = 2;

// Needs `item.subscription` to be set, which `productId` has tested. A pack that matches no option
// is logged and reported, then handled like an item without a store id.
std::string subscriptionProductId(const ProductWrapper& item) {
    if (const Ptr<SubscriptionOption> option = item.subscription->option()) {
        return option->product_id;
    }
    service<ILog>()->LogErrorFormat("ProductWrapper", "The pack '{0}' is no option of any subscription", item.id);
    Quern::SendErrorToQuern("Subscription ID", {"Pack", item.id});
    return {};
}

// A pack offer sells each option under its own product id, so the key decides; a key that yields
// no option gives an empty id.
std::string offerProductId(const OfferData& offer, const std::string& optionKey) {
    if (!offer.is_pack()) {
        return offer.product_id;
    }
    const Ptr<OptionState> option = offer.options->get(optionKey);
    return option ? option->product_id : std::string();
}

/// The display block of a booster or a pack, else a default one. The sort order, discount and places read from it
/// come out as from no block at all: zero, and no place.
Ptr<ClientOnly> displayBlock(const ProductWrapper& item) {
    const Ptr<ClientOnly> block = item.booster ? item.booster->client : item.pack ? item.pack->client : nullptr;
    return block ? block : make<ClientOnly>();
}

} // namespace

std::string ProductWrapper::productId() const {
    // This test goes first because a subscription comes together with a pack: further down, the
    // pack's own `product_id` would be returned instead of the option's.
    if (subscription) {
        return subscriptionProductId(*this);
    }
    if (offer) {
        return offerProductId(*offer, option);
    }
    return booster ? booster->product_id : pack ? pack->product_id : std::string();
}

std::string ProductWrapper::itemType() const {
    if (booster) {
        return "booster";
    }
    if (pack) {
        // The pack's own flag decides here, whereas `isSubscription` goes by the `subscription`
        // pointer.
        return pack->is_subscription ? "subscribe" : "pack";
    }
    if (clanProduct) {
        return RecompenseHelperInfo::getInfo(clanProduct->item).hasHeroExperience ? "hero" : "gear_booster";
    }
    return offer ? "offer" : "";
}

std::string ProductWrapper::itemIdent() const {
    return offer ? offer->ident : std::string();
}

Ptr<ClientOnly> ProductWrapper::client() const {
    if (clanProduct) {
        // A clan good has no block in the catalogue, so one is made afresh at each call.
        const auto block = make<ClientOnly>();
        block->category = toString(ProductCategory::clan);
        block->height_multi = kClanCardHeight;
        return block;
    }
    return booster || pack ? displayBlock(*this) : nullptr;
}

bool ProductWrapper::oneTime() const {
    return booster ? booster->is_one_of : pack && pack->is_one_of;
}

std::string ProductWrapper::questForFree() const {
    return booster ? booster->quest_for_free : pack ? pack->quest_for_free : std::string();
}

int ProductWrapper::order() const {
    // Reads the helper and not `client()`, which is null for an offer.
    return displayBlock(*this)->order;
}

int ProductWrapper::discountRate() const {
    return displayBlock(*this)->discount_rate;
}

Ptr<Position2D> ProductWrapper::glow_pos() const {
    return displayBlock(*this)->glow_pos;
}

Ptr<Position2D> ProductWrapper::image_pos() const {
    return displayBlock(*this)->image_pos;
}

Ptr<Position2D> ProductWrapper::image_size() const {
    return displayBlock(*this)->image_size;
}

// Null for an offer, as for a record of no item.
Ptr<RecompenseHelper> ProductWrapper::price() const {
    return booster ? booster->price : pack ? pack->price : clanProduct ? clanProduct->price : nullptr;
}

} // namespace tw
